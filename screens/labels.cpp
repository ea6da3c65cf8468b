#include "labels.h"

#include <QFont>
#include <QMouseEvent>
#include <QPalette>

namespace zf {

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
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

QFont arial(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

namespace {

bool isButton(LabelStyle style)
{
    return style == LabelStyle::Button || style == LabelStyle::SmallButton;
}

int ownPixelSize(LabelStyle style)
{
    switch (style) {
    case LabelStyle::Button: return 16;
    case LabelStyle::Heading: return 21;
    case LabelStyle::Story: return 16;
    case LabelStyle::SmallButton:
    case LabelStyle::FieldName:
    case LabelStyle::Value: break;
    }
    return 13;
}

} // namespace

void setBackColour(QLabel& label, const QColor& colour)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, colour);
    label.setPalette(palette);
}

void applyStyle(QLabel& label, LabelStyle style, int pixelSize, Qt::Alignment alignment)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, style == LabelStyle::FieldName ? kYellow : kWhite);
    if (isButton(style)) {
        // The sunken three-dimensional edge: dark above and to the left, light below and to
        // the right.
        palette.setColor(QPalette::Window, kButtonBack);
        palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
        palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
        palette.setColor(QPalette::Midlight, QColor(0xD4, 0xD0, 0xC8));
        palette.setColor(QPalette::Light, kWhite);
        label.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else {
        label.setFrameStyle(QFrame::NoFrame);
    }
    label.setPalette(palette);
    label.setAutoFillBackground(isButton(style));
    label.setFont(arial(pixelSize > 0 ? pixelSize : ownPixelSize(style)));
    label.setWordWrap(true);
    label.setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (!horizontal)
        horizontal = isButton(style) ? Qt::AlignHCenter : Qt::AlignLeft;
    label.setAlignment(horizontal | (isButton(style) ? Qt::AlignVCenter : Qt::AlignTop));
}

namespace {

template <typename Label>
Label* place(Label* label, const char* name, const QString& text, QRect rect,
             LabelStyle style, Qt::Alignment alignment, int pixelSize)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setText(text);
    label->setGeometry(rect);
    applyStyle(*label, style, pixelSize, alignment);
    return label;
}

} // namespace

QLabel* addLabel(QWidget* window, const char* name, const QString& text, QRect rect,
                 LabelStyle style, Qt::Alignment alignment, int pixelSize)
{
    return place(new QLabel(window), name, text, rect, style, alignment, pixelSize);
}

ClickLabel* addClickLabel(QWidget* window, const char* name, const QString& text, QRect rect,
                          LabelStyle style, Qt::Alignment alignment, int pixelSize)
{
    return place(new ClickLabel(window), name, text, rect, style, alignment, pixelSize);
}

QString qtext(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zf
