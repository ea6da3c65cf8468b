// SPDX-License-Identifier: MIT
#pragma once

#include "move.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

// The hiring window Form3: the whole roster in a grid, hired rows yellow; a click anywhere in
// a row hires or releases that performer. The three counters, the sort by a chosen key, and
// "OK" on to the card or "Back" to the venues.
struct Form3View {
    static constexpr Control grid{
        .name = "grid", .rect = {16, 72, 481, 409}, .style = Style::Grid, .readerName = "Roster"};
    static constexpr Control numbooked{"numbooked", {632, 72, 49, 25}, Style::Value};
    static constexpr Control costing{"costing", {632, 96, 49, 25}, Style::Value};
    static constexpr Control moneyleft{"moneyleft", {632, 120, 49, 25}, Style::Value};
    // The sort keys; entry i sorts by SortKey(i).
    static constexpr Control sortKey{.name = "Combo1",
                                     .rect = {624, 160, 97, 21},
                                     .style = Style::DropDown,
                                     .readerName = "Sort By",
                                     .entries = kSortKeyNames};
    static constexpr Control go{.name = "Label9",
                                .rect = {728, 160, 49, 25},
                                .style = Style::Button,
                                .text = "Go",
                                .indexFrom = sortKey.name};
    static constexpr Control ok{"Label2", {16, 488, 233, 25}, Style::Button, "OK"};
    static constexpr Control back{"Label3", {264, 488, 233, 25}, Style::Button, "Back"};
    static const std::vector<Control>& controls();

    // The grid: one fixed header row of these titles over columns of these widths, no row
    // header, a vertical scroll bar always, none across; cells and header in fontOf(grid)
    // (Arial 12 px regular), black on the row's colour, each text on the left of its cell on
    // the row's centre line; a row is as high as the font's line plus kRowPadding (14 + 4 =
    // 18 px with Liberation Sans). Header cells: kHeaderText on kHeaderBack in a frame of
    // kHeaderBorderWidth in kHeaderBorder, kHeaderPadding before the text; the header's ground
    // and the grid's right of the last column backColourOf(Style::Grid).
    static constexpr int kColumns = 5;
    static constexpr std::array<std::string_view, kColumns> kColumnTitles = {
        "Name", "Draw", "Ability", "Fee ($)", ""};
    static constexpr std::array<int, kColumns> kColumnWidths = {185, 57, 57, 57, 97};
    static constexpr int kActionColumn = 4;
    static constexpr int kRowPadding = 4;
    static constexpr Rgb kHeaderText = kWhite;
    static constexpr Rgb kHeaderBack = kButtonBack;
    static constexpr Rgb kHeaderBorder{0x40, 0x40, 0x60};
    static constexpr int kHeaderBorderWidth = 1;
    static constexpr int kHeaderPadding = 2;
    static constexpr Rgb kHiredBack = kYellow;
    static constexpr Rgb kFreeBack = kWhite;

    // One grid row as shown: the name, draw, ability, fee and "Click To Hire" or
    // "Click To Unbook", on yellow for a hired performer and white otherwise.
    struct Row {
        std::array<std::string, kColumns> cells;
        Rgb back;

        bool operator==(const Row&) const = default;
    };
    struct Shown {
        std::vector<Row> rows; // in the table's display order
        std::string numbooked;
        std::string costing;
        std::string moneyleft;

        bool operator==(const Shown&) const = default;
    };
    static Shown shown(const GameState& game);
    // The rows the grid will show once a venue is chosen, for a front end to lay out ahead
    // while the venues are up: every performer of the roster, unhired, sorted by name. They
    // are the same whichever venue is chosen.
    static std::vector<Row> rowsAhead(const Roster& roster);

    // A grid row (index = row) hires or releases its performer, a fifteenth hire is refused;
    // after it the front end makes that row's action cell the current one (a reader follows
    // it). "Go" (index = the chosen sort entry) sorts; "OK" moves on to the card when the hires are
    // accepted; "Back" moves to the venues.
    static Said<Outcome> click(Session& session, const Click& click);
    // Coming from the venues the table is a fresh one: sort key "Name", grid at its first row.
    // Coming back from the card both stay as the player left them.
    static ShowReset resetOnShow(Phase from);
};

} // namespace zf
