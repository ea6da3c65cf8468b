// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"

#include <QAbstractButton>
#include <QColor>
#include <QRect>
#include <QString>

#include <string_view>

class QFont;

namespace zf {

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

// The one place where the windows' plain descriptions become Qt's values.
QRect qrect(const Rect& rect);
// The alignment a label of the control draws its text with: its horizontal one, and centred
// vertically for a button, at the top for every other label.
Qt::Alignment qalignment(const Control& control);
QColor qcolour(const Rgb& colour);
// Arial at a pixel size.
QFont arial(int pixelSize, bool bold = true);
QFont arial(const Font& font);

// Makes the label of a control of a label style on the window, on top of those made before:
// a ClickLabel for the styles that take clicks, a QLabel for the others, whose text the
// player may select and copy when the control says so.
QWidget* makeLabel(QWidget* window, const Control& control);
// The widget made for a control of the window.
template <typename T = ClickLabel> T* widgetOf(const QWidget* window, const Control& control)
{
    return window->findChild<T*>(QString::fromLatin1(control.name), Qt::FindDirectChildrenOnly);
}
// Names and places one of the window's own widgets.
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
