// SPDX-License-Identifier: MIT
#include "modal_box.h"

#include "window_frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace zf {

namespace {

// The game's window on screen: the active one or, where nothing is active (no window
// manager, the focus elsewhere), the one visible window.
QWidget* windowBeneath()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

} // namespace

Answer askInABox(const Message& message)
{
    const QPointer<QWidget> beneath = windowBeneath();
    QMessageBox box(beneath);
    box.setWindowTitle(QString::fromUtf8(kMessageTitle.data(), kMessageTitle.size()));
    box.setText(
        QString::fromUtf8(message.text.data(), static_cast<qsizetype>(message.text.size())));
    box.setIcon(QMessageBox::NoIcon);
    if (message.buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // The style's check-mark and stop-sign pictures on the buttons would be the only icons
    // in a box that has none.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    keepAtItsSize(box);
    // A box hidden without an answer (to be shown anew after a minimise on Wayland) asks again.
    int clicked = box.exec();
    while (!box.clickedButton())
        clicked = box.exec();
    // Without a window manager nothing gives the focus back when the box goes: it would fall
    // to the root window, and no game window would be active until the next move.
    if (beneath && beneath->isVisible())
        beneath->activateWindow();
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    return clicked == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace zf
