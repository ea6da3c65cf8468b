// SPDX-License-Identifier: MIT
#include "labels.h"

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

// The name, place, text colour, back colour and font of a label of the control's style.
void applyStyle(QWidget& label, const Control& control)
{
    label.setObjectName(QString::fromLatin1(control.name));
    label.setGeometry(qrect(control.rect));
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

// The width of the sunken edge, as a QFrame draws it.
constexpr int kEdge = kSunkenEdge.width;

} // namespace

ClickLabel::ClickLabel(QWidget* parent, const Control& control)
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
    if (m_sunken)
        setContentsMargins(kEdge, kEdge, kEdge, kEdge);
}

void ClickLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_sunken)
        qDrawWinPanel(&painter, rect(), palette(), true);
    style()->drawItemText(&painter, contentsRect(),
                          static_cast<int>(m_alignment) | Qt::TextWordWrap, palette(), isEnabled(),
                          text(), foregroundRole());
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

void ClickLabel::timerEvent(QTimerEvent* event)
{
    // The end of a reader's press: the click it makes is lost, like a mouse click, while a
    // message box holds the game or the label is no longer on screen.
    const bool lost = QApplication::activeModalWidget() != nullptr || !isVisible();
    const QSignalBlocker blocker(lost ? this : nullptr);
    QAbstractButton::timerEvent(event);
}

QRect qrect(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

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

QColor qcolour(const Rgb& colour)
{
    return {colour.red, colour.green, colour.blue};
}

QFont arial(const Font& font)
{
    return arial(font.pixelSize, font.bold);
}

QFont arial(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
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

void fillUnderFrame(QWidget& control)
{
    control.setBackgroundRole(QPalette::Mid);
    control.setAutoFillBackground(true);
}

void setBackColour(QWidget& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colour);
    label.setPalette(palette);
}

QString qtext(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zf
