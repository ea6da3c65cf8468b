// SPDX-License-Identifier: MIT
#include "qt_values.h"

namespace zf {

QRect qrect(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

QColor qcolour(const Rgb& colour)
{
    return {colour.red, colour.green, colour.blue};
}

QString qtext(std::string_view text)
{
    // The size goes along with the pointer because a string_view need not end in a null byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zf
