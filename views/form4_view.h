// SPDX-License-Identifier: MIT
#pragma once

#include "match_card.h"
#include "move.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace zf {

// The card window Form4: seven rows of two slots, two winner arrows and a Clear button, the
// picker over them while a slot is being booked, "Confirm Show" and "Back".
struct Form4View {
    static constexpr Control confirm{"Label53", {120, 464, 273, 25}, Style::Button, "Confirm Show"};
    static constexpr Control back{"Label54", {400, 464, 273, 25}, Style::Button, "Back"};
    // The picker: Arial 16 px bold, white on kNavy, 2 px of air around each entry.
    static constexpr Control picker{.name = "List1",
                                    .rect = {120, 96, 553, 401},
                                    .style = Style::Picker,
                                    .readerName = "Hired performers"};
    static constexpr int kPickerSpacing = 2;
    // The back colour of a lit winner arrow (an unlit one is kButtonBack).
    static constexpr Rgb kLitArrow{0xC0, 0xC0, 0x00};

    // The controls of each match row, all at the row's y: the match label, slot a, the "vs"
    // label, slot b, the two winner arrows and the Clear button.
    struct MatchRow {
        int y;
        const char* match;
        std::array<const char*, 2> slotNames;
        const char* vs;
        std::array<const char*, 2> arrowNames;
        const char* clear;
    };
    static constexpr std::array<MatchRow, kMatchCount> kRows{{
        {136, "Label5", {"m1a", "m1b"}, "Label2", {"winner1a", "winner1b"}, "Label7"},
        {168, "Label9", {"m2a", "m2b"}, "Label11", {"winner2a", "winner2b"}, "Label15"},
        {200, "Label16", {"m3a", "m3b"}, "Label18", {"winner3a", "winner3b"}, "Label22"},
        {232, "Label23", {"m4a", "m4b"}, "Label25", {"winner4a", "winner4b"}, "Label29"},
        {264, "Label30", {"m5a", "m5b"}, "Label32", {"winner5a", "winner5b"}, "Label36"},
        {296, "Label37", {"m6a", "m6b"}, "Label39", {"winner6a", "winner6b"}, "Label43"},
        {352, "Label44", {"m7a", "m7b"}, "Label46", {"winner7a", "winner7b"}, "Label50"},
    }};
    // Slot m<n><side>, arrow winner<n><side> and the Clear button of match n (1 to 7).
    static constexpr Control slot(int n, Side side)
    {
        return {row(n).slotNames[index(side)],
                {side == Side::A ? 176 : 376, row(n).y, 161, 25},
                Style::Slot,
                {},
                Align::Centre};
    }
    static constexpr Control arrow(int n, Side side)
    {
        return {row(n).arrowNames[index(side)],
                {side == Side::A ? 544 : 568, row(n).y, 17, 17},
                Style::SmallButton,
                side == Side::A ? "<" : ">"};
    }
    static constexpr Control clear(int n)
    {
        return {row(n).clear, {600, row(n).y, 73, 17}, Style::SmallButton, "Clear"};
    }
    static const std::vector<Control>& controls();

    struct Shown {
        // [n - 1][side a, b]: the slot's text; whether the arrow of that side is lit. (Not
        // "slots": a macro of Qt's.)
        std::array<std::array<std::string, 2>, kMatchCount> slotTexts;
        std::array<std::array<bool, 2>, kMatchCount> lit{};
        std::vector<std::string> entries; // the picker's, "name (Draw d Ability a)"
        // Whether the picker is up, over every other control; each time it opens it shows
        // its first entry at the top and nothing selected.
        bool pickerOpen = false;

        bool operator==(const Shown&) const = default;
    };
    static Shown shown(const GameState& game);
    // The back colour of a winner arrow.
    static constexpr Rgb arrowBack(bool lit) { return lit ? kLitArrow : kButtonBack; }

    // A slot opens the picker for itself; an entry of the picker (index) books it; an arrow
    // marks its side the winner; Clear empties its match; "Confirm Show" runs the show on a
    // complete card; "Back" asks whether to go back to the hiring.
    static Said<Outcome> click(Session& session, const Click& click);
    // The answer to Back's question: Yes moves back to the hiring.
    static Outcome answerBack(Session& session, Answer answer);

    static constexpr const MatchRow& row(int n)
    {
        return kRows.at(static_cast<std::size_t>(n - 1));
    }
    static constexpr std::size_t index(Side side) { return side == Side::A ? 0 : 1; }
};

} // namespace zf
