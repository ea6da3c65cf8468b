#pragma once

#include <QIcon>
#include <QPixmap>

namespace zf {

enum class Picture { Title, Tree, Snow, Santa };

// Size of every background picture in logical pixels; windows draw it from their top-left
// corner, so its rightmost 5 columns and lowest 3 rows fall outside the client area.
inline constexpr int kPictureWidth = 797;
inline constexpr int kPictureHeight = 576;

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
