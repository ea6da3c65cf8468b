// SPDX-License-Identifier: MIT
// What the page shows before any of its scripts has run, written at build time from the same
// window descriptions that the page's program draws from:
//   static_title window   the title window's client area as page.js makes a window: the place
//                         of its picture (@PICTURE_title@, which inline.cmake fills), then every
//                         control with the id, class, inline style, role, reader's name and
//                         text page.js gives it
//   static_title caption  the caption of every window, as HTML text
//   static_title edge     the buttons' sunken edge, a PNG in base64
// Compiled by emscripten with the views and run by Node.js, as the rest of the page's build.

#include "css.h"
#include "window_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace zf {
namespace {

// Text for an HTML element or a double-quoted attribute.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string px(int n)
{
    return std::to_string(n) + "px";
}

const char* ariaRole(Role role)
{
    switch (role) {
    case Role::Button: return "button";
    case Role::Table: return "table";
    case Role::List: return "listbox";
    default: return "";
    }
}

// Where a flexible box (a button's) sets its text: as its text alignment.
const char* justification(Align align)
{
    switch (align) {
    case Align::Centre: return "center";
    case Align::Right: return "flex-end";
    default: return "flex-start";
    }
}

// One label as page.js's makeLabel makes it.
std::string labelMarkup(const Control& control)
{
    const Font font = fontOf(control);
    const Align align = alignmentOf(control);
    const Rect& r = control.rect;
    std::string style = "left: " + px(r.left) + "; top: " + px(r.top) + "; width: " + px(r.width)
        + "; height: " + px(r.height) + ";";
    if (font.pixelSize)
        style += std::string(" font: ") + (font.bold ? "bold " : "") + px(font.pixelSize)
            + " 'Zarnow Sans';";
    style += " color: " + cssColour(textColourOf(control.style))
        + "; text-align: " + cssAlign(align) + "; justify-content: " + justification(align) + ";";
    if (const auto back = backColourOf(control.style))
        style += " background-color: " + cssColour(*back) + ";";
    std::string classes = "label";
    if (isButton(control.style)) {
        const std::string width = std::to_string(kSunkenEdge.width);
        style += " border-style: solid; border-width: " + width
            + "px; border-image: var(--sunken-edge) " + width + " stretch;";
        classes += " button";
    }
    if (control.selectable)
        classes += " selectable";
    std::string markup = "<div id=\"" + std::string(control.name) + "\" class=\"" + classes
        + "\" style=\"" + escaped(style) + "\"";
    if (takesClicks(control.style)) {
        const std::string_view name =
            control.readerName.empty() ? control.text : control.readerName;
        markup += std::string(" role=\"") + ariaRole(roleOf(control.style)) + "\" aria-label=\""
            + escaped(name) + "\"";
    }
    return markup + "><span class=\"" + cssAlign(align) + "\">" + escaped(control.text)
        + "</span></div>";
}

// The window's client area as page.js's makeWindow makes it, with nothing between its
// elements. The page takes it over as it stands, its clickable controls as buttons whose click
// carries no index: so it may hold only labels, none that carries a drop-down's entry.
bool writeWindow(Phase window)
{
    std::string markup = std::string("<div class=\"client\" id=\"") + windowName(window)
        + "\" style=\"width: " + px(kClientWidth) + "; height: " + px(kClientHeight)
        + "; background-size: " + px(kPictureWidth) + " " + px(kPictureHeight) + ";\">@PICTURE_"
        + std::string(pictureName(pictureOf(window))) + "@";
    for (const Control& control : controlsOf(window)) {
        if (!isLabel(control.style) || control.indexFrom) {
            std::fprintf(stderr, "static_title: %s is not a label whose click carries no index\n",
                         control.name);
            return false;
        }
        markup += labelMarkup(control);
    }
    std::printf("%s</div>\n", markup.c_str());
    return true;
}

// The sunken edge as a border image: a 5 x 5 bitmap whose 2-pixel rim is the two rings, its
// middle transparent (a border image without fill leaves it out). In each ring the lower and
// right lines run the whole length and so own the corners at the bottom left and the top
// right. A bitmap rather than a vector picture: a border image is drawn in nine pieces, and a
// window of buttons would draw the picture hundreds of times; it is scaled pixel by pixel (the
// style sheet), as the desktop's edge.
struct Rgba {
    Rgb rgb;
    std::uint8_t alpha = 0;
};
constexpr int kEdgeSize = 5;
using EdgePixels = std::array<std::array<Rgba, kEdgeSize>, kEdgeSize>;

EdgePixels edgePixels()
{
    EdgePixels pixels{};
    const auto line = [&pixels](int left, int top, int width, int height, Rgb rgb) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = {rgb, 255};
    };
    const SunkenEdge& e = kSunkenEdge;
    line(0, 0, 4, 1, e.dark);
    line(0, 0, 1, 4, e.dark);
    line(0, 4, 5, 1, e.light);
    line(4, 0, 1, 5, e.light);
    line(1, 1, 2, 1, e.shadow);
    line(1, 1, 1, 2, e.shadow);
    line(1, 3, 3, 1, e.midlight);
    line(3, 1, 1, 3, e.midlight);
    return pixels;
}

void appendBigEndian(std::string& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

std::uint32_t crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

std::string pngChunk(std::string_view type, std::string_view data)
{
    std::string chunk;
    appendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    chunk += typed;
    appendBigEndian(chunk, crc32(typed));
    return chunk;
}

// The pixels as an 8-bit RGBA PNG, its rows unfiltered in one stored (uncompressed) block of
// a zlib stream: the bitmap is 105 bytes. Written here, with its checksums and base64, because
// the page's build has no image library and a stored block needs no compressor.
std::string png(const EdgePixels& pixels)
{
    std::string rows;
    for (const auto& row : pixels) {
        rows += '\0'; // no filter
        for (const Rgba& p : row) {
            for (const std::uint8_t channel : {p.rgb.red, p.rgb.green, p.rgb.blue, p.alpha})
                rows += static_cast<char>(channel);
        }
    }
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : rows) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    const auto size = static_cast<std::uint16_t>(rows.size());
    std::string zlib = {'\x78', '\x01', '\x01'}; // deflate, no dictionary; one final stored block
    for (const std::uint16_t half : {size, static_cast<std::uint16_t>(~size)}) {
        zlib += static_cast<char>(half & 0xFF);
        zlib += static_cast<char>(half >> 8);
    }
    zlib += rows;
    appendBigEndian(zlib, (b << 16) | a);
    std::string header;
    appendBigEndian(header, kEdgeSize);
    appendBigEndian(header, kEdgeSize);
    header += std::string{'\x08', '\x06', '\0', '\0', '\0'}; // 8 bits, RGBA, no interlace
    return std::string("\x89PNG\r\n\x1A\n") + pngChunk("IHDR", header) + pngChunk("IDAT", zlib)
        + pngChunk("IEND", "");
}

std::string base64(std::string_view bytes)
{
    static constexpr std::string_view digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto byte = i + k < bytes.size() ? static_cast<std::uint8_t>(bytes[i + k]) : 0;
            group = (group << 8) | byte;
        }
        const std::size_t count = std::min<std::size_t>(bytes.size() - i, 3) + 1;
        for (std::size_t k = 0; k < 4; ++k)
            text += k < count ? digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return text;
}

} // namespace
} // namespace zf

int main(int argc, char* argv[])
{
    using namespace zf;
    const std::string_view part = argc == 2 ? argv[1] : "";
    if (part == "window")
        return writeWindow(Phase::Title) ? 0 : 1;
    if (part == "caption") {
        std::printf("%s\n", escaped(kCaption).c_str());
        return 0;
    }
    if (part == "edge") {
        std::printf("%s\n", base64(png(edgePixels())).c_str());
        return 0;
    }
    std::fprintf(stderr, "usage: static_title window|caption|edge\n");
    return 2;
}
