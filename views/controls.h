// SPDX-License-Identifier: MIT
#pragma once

// The controls of the five windows as plain data: places, styles, texts, colours and fonts. A
// front end (the Qt windows, the web page) draws each control from its row and its style.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zf {

// Every window's client area, in pixels at 96 dots per inch.
inline constexpr int kClientWidth = 792;
inline constexpr int kClientHeight = 573;

// A place in the client area: 0 <= left, 0 <= top, left + width <= kClientWidth and
// top + height <= kClientHeight.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

// How a control looks and whether it takes clicks. The first eight are labels: a text on the
// window's picture, drawn by the front end from the style alone; the last four are controls of
// the front end's own (grid, list, text box, drop-down) that the window view fills.
enum class Style {
    Button,      // #000040, white, sunken edge, 16 px bold, centred both ways; takes clicks
    SmallButton, // as Button in 13 px
    Heading,     // transparent, white, 21 px bold
    FieldName,   // transparent, yellow, 13 px bold
    Value,       // transparent, white, 13 px bold
    Story,       // transparent, white, 16 px bold unless the control gives a size
    Slot,        // as Value, and takes clicks (the card's slots)
    Zone,        // as Value without a text: an invisible click zone (the venue rows)
    Grid,        // the hiring grid: a click reports its row
    Picker,      // the card's list of hired performers: a click reports its entry
    ReportBox,   // the report: read-only text, selectable, vertical scroll bar
    DropDown,    // the sort key: a choice of entries, the platform's own look
};

// A text's horizontal place in its control. Auto is centred for the two button styles and
// left for every other. Vertically a button centres its text and every other label sets it at
// its top; labels wrap their text at word boundaries.
enum class Align { Auto, Left, Centre, Right };

// One control of a window: its object name, its place, its style and its fixed text.
// pixelSize 0 takes the style's own size. readerName is what a screen reader calls the
// control when it is not its text (the venue zones are named by their venue).
struct Control {
    const char* name;
    Rect rect;
    Style style;
    std::string_view text = {};
    Align align = Align::Auto;
    int pixelSize = 0;
    std::string_view readerName = {};
    // A drop-down's entries, first to last.
    std::span<const std::string_view> entries = {};
    // A button whose click carries, as its index, the entry chosen in the drop-down of this
    // name (the hiring "Go"); none for every other control.
    const char* indexFrom = nullptr;
    // A label whose text the player may select with the mouse and copy (the verdict).
    bool selectable = false;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kButtonBack{0x00, 0x00, 0x40};
inline constexpr Rgb kNavy{0x00, 0x00, 0x80};
inline constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
inline constexpr Rgb kYellow{0xFF, 0xFF, 0x00};
inline constexpr Rgb kBlack{0x00, 0x00, 0x00};
inline constexpr Rgb kGrey{0x80, 0x80, 0x80};

// The two-pixel sunken edge of the button styles, as a Windows panel draws it: an outer ring
// of dark above and left and light below and right, and inside it a ring of shadow above and
// left and midlight below and right. In each ring the lower and right lines run the whole
// length, so they own the corners at the bottom left and the top right.
struct SunkenEdge {
    int width = 2;
    Rgb dark{0x80, 0x80, 0x80};
    Rgb light = kWhite;
    Rgb shadow{0x40, 0x40, 0x40};
    Rgb midlight{0xD4, 0xD0, 0xC8};
};
inline constexpr SunkenEdge kSunkenEdge{};

// Arial (Liberation Sans) at a pixel size; the sizes are those of the points at 96 dots per
// inch (15.75 pt = 21 px, 12 pt = 16 px, 11.25 pt = 15 px, 9.75 pt = 13 px, 9 pt = 12 px).
// pixelSize 0 is the platform's own font (the drop-down's).
struct Font {
    int pixelSize = 0;
    bool bold = true;

    bool operator==(const Font&) const = default;
};

// What a screen reader takes a control of a style for: a text, a button, or one of the front
// end's own controls.
enum class Role { Text, Button, Table, List, TextBox, ComboBox };
Role roleOf(Style style);

// One of the eight label styles, drawn by the front end from the style alone.
bool isLabel(Style style);
// Button and SmallButton: solid back, sunken edge, text centred both ways.
bool isButton(Style style);
// The labels that report a click: buttons, slots and zones.
bool takesClicks(Style style);

// The control's font: its own pixel size when it gives one, else its style's.
Font fontOf(const Control& control);
// The control's horizontal alignment, Auto resolved.
Align alignmentOf(const Control& control);
// The colour of a style's text (a grid's and a drop-down's cells aside: see the windows).
Rgb textColourOf(Style style);
// The colour a style fills its place with, or none for a transparent label.
std::optional<Rgb> backColourOf(Style style);

} // namespace zf
