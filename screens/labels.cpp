// SPDX-License-Identifier: MIT
#include "labels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <qdrawutil.h>

namespace zf {

namespace {

// The alignment a label of the control draws its text with: its horizontal one, and centred
// vertically for a button, at the top for every other label.
Qt::Alignment qalignment(const Control& control)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    switch (alignmentOf(control)) {
    case Align::Centre: horizontal = Qt::AlignHCenter; break;
    case Align::Right: horizontal = Qt::AlignRight; break;
    case Align::Auto:
    case Align::Left: break;
    }
    return horizontal | (isButton(control.style) ? Qt::AlignVCenter : Qt::AlignTop);
}

// The name, place, text colour, back colour and font of a label of the control's style.
void applyStyle(QWidget& label, const Control& control)
{
    place(label, control);
    label.setFocusPolicy(Qt::NoFocus);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, qcolour(textColourOf(control.style)));
    if (isButton(control.style)) {
        // The sunken three-dimensional edge: dark above and to the left, light below and to
        // the right.
        palette.setColor(QPalette::Window, qcolour(*backColourOf(control.style)));
        palette.setColor(QPalette::Shadow, qcolour(kSunkenEdge.shadow));
        palette.setColor(QPalette::Dark, qcolour(kSunkenEdge.dark));
        palette.setColor(QPalette::Midlight, qcolour(kSunkenEdge.midlight));
        palette.setColor(QPalette::Light, qcolour(kSunkenEdge.light));
    }
    label.setPalette(palette);
    label.setAutoFillBackground(isButton(control.style));
    label.setFont(arial(fontOf(control)));
}

// The right-click menu of a selectable label: Copy, while part of it is selected. A label
// offers a menu only over links, so this one is its own.
void offerCopy(QLabel& label, QPoint at)
{
    auto* menu = new QMenu(&label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("&Copy"), &label, [&label] {
        QGuiApplication::clipboard()->setText(label.selectedText());
    });
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setEnabled(label.hasSelectedText());
    menu->popup(label.mapToGlobal(at));
}

QLabel* addLabel(QWidget* window, const Control& control)
{
    auto* label = new QLabel(qtext(control.text), window);
    applyStyle(*label, control);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(qalignment(control));
    if (control.selectable) {
        // Selected with the mouse to be posted (Copy, or the X selection); like every label
        // it never takes the focus.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::NoFocus);
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(label, &QWidget::customContextMenuRequested, label,
                         [label](QPoint at) { offerCopy(*label, at); });
    }
    return label;
}

// A label that reports a single click with the left mouse button: pressed and released over
// it. It paints itself as a label of its style: no focus, no pressed or hover look. To a
// screen reader it is Qt's own button, whose "Press" clicks it a moment later; that click is
// lost, as a mouse click would be, while a message box is up or the label is hidden.
class ClickLabel final : public QAbstractButton {
public:
    ClickLabel(QWidget* parent, const Control& control)
        : QAbstractButton(parent),
          m_alignment(qalignment(control)),
          m_sunken(isButton(control.style))
    {
        // Drawn as a label, from the label's colours rather than a button's.
        setBackgroundRole(QPalette::Window);
        setForegroundRole(QPalette::WindowText);
        applyStyle(*this, control);
        setText(qtext(control.text));
        // A control without a text of its own (a venue zone) is known to a reader by its name.
        if (!control.readerName.empty())
            setAccessibleName(qtext(control.readerName));
        // Inside the sunken edge, as a QFrame draws it.
        if (m_sunken)
            setContentsMargins(kSunkenEdge.width, kSunkenEdge.width, kSunkenEdge.width,
                               kSunkenEdge.width);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_sunken)
            qDrawWinPanel(&painter, rect(), palette(), true);
        style()->drawItemText(&painter, contentsRect(),
                              static_cast<int>(m_alignment) | Qt::TextWordWrap, palette(),
                              isEnabled(), text(), foregroundRole());
    }

    // The mouse is taken here rather than by QAbstractButton, which repaints the window's
    // pending changes at once on every press and release, for a pressed look this label has not.
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
        m_pressed = false;
        event->accept();
        if (click)
            emit clicked();
    }

    // The end of a reader's press: the click it makes is lost, like a mouse click, while a
    // message box holds the game or the label is no longer on screen.
    void timerEvent(QTimerEvent* event) override
    {
        const bool lost = QApplication::activeModalWidget() != nullptr || !isVisible();
        const QSignalBlocker blocker(lost ? this : nullptr);
        QAbstractButton::timerEvent(event);
    }

private:
    Qt::Alignment m_alignment;
    bool m_sunken;
    bool m_pressed = false;
};

} // namespace

QRect qrect(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

QColor qcolour(const Rgb& colour)
{
    return {colour.red, colour.green, colour.blue};
}

QFont arial(const Font& font)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(font.pixelSize);
    arial.setBold(font.bold);
    return arial;
}

QWidget* makeLabel(QWidget* window, const Control& control)
{
    if (takesClicks(control.style))
        return new ClickLabel(window, control);
    return addLabel(window, control);
}

void place(QWidget& widget, const Control& control)
{
    widget.setObjectName(QString::fromLatin1(control.name));
    widget.setGeometry(qrect(control.rect));
}

QString qtext(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zf
