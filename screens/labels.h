#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

#include <string_view>

class QFont;

namespace zf {

// A label that reports a single click with the left mouse button: pressed and released over
// it. It never takes the keyboard focus and has no pressed or hover look.
class ClickLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// The label styles shared by the five windows.
enum class LabelStyle {
    Button,      // #000040, white, sunken edge, 12 pt bold, centred
    SmallButton, // as Button in 9.75 pt
    Heading,     // transparent, white, 15.75 pt bold
    FieldName,   // transparent, yellow, 9.75 pt bold
    Value,       // transparent, white, 9.75 pt bold
    Story,       // transparent, white, bold, left-aligned; size given by the window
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

// Sets a label's colour, font, edge and alignment for a style. pixelSize 0 takes the
// style's own size; alignment 0 takes centred for buttons and left otherwise.
void applyStyle(QLabel& label, LabelStyle style, int pixelSize = 0,
                Qt::Alignment alignment = {});

// A plain label of the window, placed at rect, with its object name.
QLabel* addLabel(QWidget* window, const char* name, const QString& text, QRect rect,
                 LabelStyle style, Qt::Alignment alignment = {}, int pixelSize = 0);
// A clickable label (a label-button, a slot or a click zone).
ClickLabel* addClickLabel(QWidget* window, const char* name, const QString& text, QRect rect,
                          LabelStyle style, Qt::Alignment alignment = {}, int pixelSize = 0);

// Sets the back colour of a label-button (the card's winner arrows).
void setBackColour(QLabel& label, const QColor& colour);

// Core texts are UTF-8.
QString qtext(std::string_view text);

} // namespace zf
