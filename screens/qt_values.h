// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string_view>

class QFont;

namespace zf {

// The one place where the windows' plain descriptions become Qt's values.
QRect qrect(const Rect& rect);
QColor qcolour(const Rgb& colour);
// Arial at the font's pixel size.
QFont arial(const Font& font);

// The widget made for a control of the window.
template <typename T> T* widgetOf(const QWidget* window, const Control& control)
{
    return window->findChild<T*>(QString::fromLatin1(control.name), Qt::FindDirectChildrenOnly);
}
// Names and places the widget of a control.
void place(QWidget& widget, const Control& control);

// Core texts are UTF-8.
QString qtext(std::string_view text);

} // namespace zf
