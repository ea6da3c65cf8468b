// SPDX-License-Identifier: MIT
#pragma once

#include "controls.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string_view>

namespace zf {

// The one place where the windows' plain descriptions become Qt's values.
QRect qrect(const Rect& rect);
QColor qcolour(const Rgb& colour);

// The widget made for a control of the window.
template <typename T> T* widgetOf(const QWidget* window, const Control& control)
{
    return window->findChild<T*>(QString::fromLatin1(control.name), Qt::FindDirectChildrenOnly);
}

// Core texts are UTF-8.
QString qtext(std::string_view text);

} // namespace zf
