#include "labels.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace zf {

namespace {

bool isButton(LabelStyle style)
{
    return style == LabelStyle::Button || style == LabelStyle::SmallButton;
}

bool takesClicks(LabelStyle style)
{
    return isButton(style) || style == LabelStyle::Slot || style == LabelStyle::Zone;
}

int ownPixelSize(LabelStyle style)
{
    switch (style) {
    case LabelStyle::Button: return 16;
    case LabelStyle::Heading: return 21;
    case LabelStyle::Story: return 16;
    case LabelStyle::SmallButton:
    case LabelStyle::FieldName:
    case LabelStyle::Value:
    case LabelStyle::Slot:
    case LabelStyle::Zone:
    case LabelStyle::Widget: break;
    }
    return 13;
}

// Buttons centre their text; every other label sets it at its top.
Qt::Alignment alignmentOf(const Control& control)
{
    Qt::Alignment horizontal = control.alignment & Qt::AlignHorizontal_Mask;
    if (!horizontal)
        horizontal = isButton(control.style) ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | (isButton(control.style) ? Qt::AlignVCenter : Qt::AlignTop);
}

// The name, place, text colour, back colour and font of a label of the control's style.
void applyStyle(QWidget& label, const Control& control)
{
    label.setObjectName(QString::fromLatin1(control.name));
    label.setGeometry(control.rect);
    label.setFocusPolicy(Qt::NoFocus);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText,
                     control.style == LabelStyle::FieldName ? kYellow : kWhite);
    if (isButton(control.style)) {
        // The sunken three-dimensional edge: dark above and to the left, light below and to
        // the right.
        palette.setColor(QPalette::Window, kButtonBack);
        palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
        palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
        palette.setColor(QPalette::Midlight, QColor(0xD4, 0xD0, 0xC8));
        palette.setColor(QPalette::Light, kWhite);
    }
    label.setPalette(palette);
    label.setAutoFillBackground(isButton(control.style));
    label.setFont(arial(control.pixelSize > 0 ? control.pixelSize : ownPixelSize(control.style)));
}

QLabel* addLabel(QWidget* window, const Control& control)
{
    auto* label = new QLabel(qtext(control.text), window);
    applyStyle(*label, control);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignmentOf(control));
    return label;
}

// The width of the sunken edge, as a QFrame draws it.
constexpr int kEdge = 2;

} // namespace

ClickLabel::ClickLabel(QWidget* parent, const Control& control)
    : QAbstractButton(parent)
    , m_alignment(alignmentOf(control))
    , m_sunken(isButton(control.style))
{
    // Drawn as a label, from the label's colours rather than a button's.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    applyStyle(*this, control);
    setText(qtext(control.text));
    if (m_sunken)
        setContentsMargins(kEdge, kEdge, kEdge, kEdge);
}

void ClickLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_sunken)
        qDrawWinPanel(&painter, rect(), palette(), true);
    style()->drawItemText(&painter, contentsRect(),
                          static_cast<int>(m_alignment) | Qt::TextWordWrap, palette(),
                          isEnabled(), text(), foregroundRole());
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

QFont arial(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void addControls(QWidget* window, std::span<const Control> controls)
{
    for (const Control& control : controls) {
        if (control.style == LabelStyle::Widget)
            continue;
        if (takesClicks(control.style))
            new ClickLabel(window, control);
        else
            addLabel(window, control);
    }
}

void place(QWidget& widget, const Control& control)
{
    widget.setObjectName(QString::fromLatin1(control.name));
    widget.setGeometry(control.rect);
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
