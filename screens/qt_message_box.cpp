#include "qt_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace zf {

Answer QtMessageBox::show(std::string_view text, Buttons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromUtf8(kMessageTitle.data(), kMessageTitle.size()));
    box.setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    box.setIcon(QMessageBox::NoIcon);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // The style's check-mark and stop-sign pictures on the buttons would be the only icons
    // in a box that has none.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    const int clicked = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return clicked == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace zf
