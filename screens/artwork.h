// SPDX-License-Identifier: MIT
#pragma once

#include "window_view.h"

#include <QIcon>
#include <QPixmap>

namespace zf {

// The background picture at the given device pixel ratio, made once per ratio and shared by
// every window that shows it.
const QPixmap& backgroundPicture(Picture picture, qreal devicePixelRatio);

// The same picture made afresh and not kept: what backgroundPicture makes on its first call
// for a ratio. At 1x and 2x it comes drawn ahead at build time and costs a few milliseconds;
// at any other ratio the SVG is drawn, which costs tens of milliseconds.
QPixmap makeBackgroundPicture(Picture picture, qreal devicePixelRatio);

// The snowflake, for every window and the program.
QIcon gameIcon();

} // namespace zf
