// SPDX-License-Identifier: MIT
#pragma once

// The views' colours and alignments as CSS writes them, for the page's program and for the
// title window written into the page's markup at build time.

#include "controls.h"

#include <cstdio>
#include <string>

namespace zf {

// "#rrggbb".
inline std::string cssColour(Rgb rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

// A CSS text alignment: "left", "center" or "right".
inline const char* cssAlign(Align align)
{
    switch (align) {
    case Align::Centre: return "center";
    case Align::Right: return "right";
    default: return "left";
    }
}

} // namespace zf
