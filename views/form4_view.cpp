// SPDX-License-Identifier: MIT
#include "form4_view.h"

#include "game.h"

#include <string_view>

namespace zf {

namespace {

// Lays out the card window from the row table, copies the match card into display text, and routes
// clicks to the game by control name. The names in kRows tie layout and routing together, as both
// go through slot(), arrow() and clear(). Matches count from 1 and arrays from 0, so match n is
// stored at n - 1. Back takes two steps: click() only returns the question, and answerBack() makes
// the move later if the answer allows it.
constexpr std::array<std::string_view, kMatchCount> kMatchLabels = {
    "Match 1", "Match 2", "Match 3", "Match 4", "Match 5", "Match 6", "Match 7"};

constexpr std::array<Side, 2> kSides = {Side::A, Side::B};

Said<Outcome> redrawIf(bool changed)
{
    return {changed ? Outcome::Redraw : Outcome::Unchanged};
}

} // namespace

const std::vector<Control>& Form4View::controls()
{
    static const std::vector<Control> all = [] {
        std::vector<Control> controls = {
            {"Label52", {24, 24, 385, 33}, Style::Heading, "What matches will be on this show?"},
            {"Label8", {536, 112, 57, 25}, Style::FieldName, "Winner", Align::Centre},
            {"Label51",
             {112, 328, 561, 25},
             Style::FieldName,
             "Zarnow Forums Championship Match",
             Align::Centre,
             15},
        };
        for (int n = 1; n <= kMatchCount; ++n) {
            // Rows are 32 pixels apart except the last: match 7 sits at 352 instead of 328, which
            // leaves 328 free for the championship caption.
            const int y = row(n).y;
            const std::string_view match = kMatchLabels[static_cast<std::size_t>(n - 1)];
            controls.insert(
                controls.end(),
                {
                    {row(n).match, {112, y, 57, 25}, Style::FieldName, match, Align::Right},
                    slot(n, Side::A),
                    {row(n).vs, {344, y, 25, 25}, Style::FieldName, "vs", Align::Centre},
                    slot(n, Side::B),
                    arrow(n, Side::A),
                    arrow(n, Side::B),
                    clear(n),
                });
        }
        // The picker last, so that while it is shown it lies over every other control.
        controls.insert(controls.end(), {confirm, back, picker});
        return controls;
    }();
    return all;
}

Form4View::Shown Form4View::shown(const GameState& game)
{
    const MatchCard& card = game.card;
    Shown shown;
    for (int n = 1; n <= kMatchCount; ++n) {
        const auto m = static_cast<std::size_t>(n - 1);
        const WinnerMark mark = card.mark(n);
        for (Side side : kSides) {
            shown.slotTexts[m][index(side)] = card.slot(n, side);
            // A mark names at most one side, so at most one arrow of a match is lit: SideA gives
            // {true, false}, and a mark that is neither side gives {false, false}.
            shown.lit[m][index(side)] =
                mark == (side == Side::A ? WinnerMark::SideA : WinnerMark::SideB);
        }
    }
    shown.entries.reserve(card.List1.size());
    // Entry i is List1[i], so the index of a clicked entry can go on to pickPerformer unchanged.
    for (const HireRow& row : card.List1)
        shown.entries.push_back(pickerEntry(row));
    shown.pickerOpen = card.pickerOpen;
    return shown;
}

Said<Outcome> Form4View::click(Session& session, const Click& click)
{
    GameState& game = session.game;
    if (click.control == picker.name)
        return redrawIf(pickPerformer(game, click.index));
    if (click.control == confirm.name) {
        const Said<> shown = confirmShow(game, session.random);
        return {shown.outcome ? Outcome::Moved : Outcome::Unchanged, shown.message};
    }
    if (click.control == back.name)
        return {Outcome::Unchanged, askBackToHiring(game).message};
    // The remaining names are found by search: "winner3b" matches nothing in rows 1 and 2, then
    // equals arrow(3, Side::B) and calls markWinner for match 3, side B.
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : kSides) {
            if (click.control == slot(n, side).name)
                return redrawIf(openSlot(game, {n, side}));
            if (click.control == arrow(n, side).name)
                return redrawIf(markWinner(game, n, side));
        }
        if (click.control == clear(n).name)
            return redrawIf(clearMatch(game, n));
    }
    return {};
}

Outcome Form4View::answerBack(Session& session, Answer answer)
{
    return answerBackToHiring(session.game, answer) ? Outcome::Moved : Outcome::Unchanged;
}

} // namespace zf
