#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QRect>
#include <QString>

#include <span>
#include <string_view>

class QFont;

namespace zf {

// The label styles shared by the five windows.
enum class LabelStyle {
    Button,      // #000040, white, sunken edge, 12 pt bold, centred; takes clicks
    SmallButton, // as Button in 9.75 pt
    Heading,     // transparent, white, 15.75 pt bold
    FieldName,   // transparent, yellow, 9.75 pt bold
    Value,       // transparent, white, 9.75 pt bold
    Story,       // transparent, white, bold, left-aligned; size given by the window
    Slot,        // as Value, and takes clicks (the card's slots)
    Zone,        // as Value without a text: an invisible click zone (the venue rows)
    Widget,      // no label: a grid, list, drop-down or text box the window makes itself
};

// One control of a window: its object name, its place in the client area, its style and its
// fixed text. Alignment 0 takes centred for buttons and left otherwise; pixelSize 0 takes the
// style's own size.
struct Control {
    const char* name;
    QRect rect;
    LabelStyle style;
    std::string_view text = {};
    Qt::Alignment alignment = {};
    int pixelSize = 0;
};

// A label that reports a single click with the left mouse button: pressed and released over
// it. It paints itself as a label of its style: no focus, no pressed or hover look. To a
// screen reader it is Qt's own button, whose "Press" clicks it a moment later; that click is
// lost, as a mouse click would be, while a message box is up or the label is hidden.
class ClickLabel final : public QAbstractButton {
    Q_OBJECT
public:
    ClickLabel(QWidget* parent, const Control& control);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The mouse is taken here rather than by QAbstractButton, which repaints the window's
    // pending changes at once on every press and release, for a pressed look this label has not.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    Qt::Alignment m_alignment;
    bool m_sunken;
    bool m_pressed = false;
};

inline constexpr int kClientWidth = 792;
inline constexpr int kClientHeight = 573;

// Arial at a pixel size, the sizes being those of the points at 96 dots per inch
// (15.75 pt = 21 px, 12 pt = 16 px, 11.25 pt = 15 px, 9.75 pt = 13 px, 9 pt = 12 px).
QFont arial(int pixelSize, bool bold = true);

inline const QColor kButtonBack{0x00, 0x00, 0x40};
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};
inline const QColor kYellow{0xFF, 0xFF, 0x00};

// Makes each label of the table on the window, in the order given (a later one lies on top):
// a ClickLabel for the clickable styles, a QLabel for the others; Widget rows are skipped.
void addControls(QWidget* window, std::span<const Control> controls);
// The label the table's row made; the window's own widget for a Widget row.
template <typename T = ClickLabel>
T* widgetOf(const QWidget* window, const Control& control)
{
    return window->findChild<T*>(QString::fromLatin1(control.name), Qt::FindDirectChildrenOnly);
}
// Names and places a widget of a Widget row.
void place(QWidget& widget, const Control& control);

// For an opaque control (grid, list, text box, drop-down): the style draws its frame with lines
// one device pixel wide and rounds a drop-down's corners, which at scale factors above 1 leaves
// part of the frame's logical pixel bare, showing whatever lies below. The control first fills
// its whole rectangle with the palette's mid tone, the colour of that frame.
void fillUnderFrame(QWidget& control);

// Sets the back colour of a label-button (the card's winner arrows).
void setBackColour(QWidget& label, const QColor& colour);

// Core texts are UTF-8.
QString qtext(std::string_view text);

} // namespace zf
