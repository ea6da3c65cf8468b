// SPDX-License-Identifier: MIT
#include "show_fixture.h"

#include "fakes.h"
#include "game.h"
#include "play.h"

#include <gtest/gtest.h>

namespace zf::test {

// Looks the name up in a roster built by Roster::withNames(). A miss fails the running test but
// still returns the negative index, so a caller that indexes with the result must pass a name the
// roster has.
int rosterIndex(std::string_view name)
{
    const int index = Roster::withNames().indexOf(name);
    EXPECT_GE(index, 0) << name;
    return index;
}

GameState bookedGame(const ShowSetup& setup)
{
    GameState game;
    // The flat ratings go in for the whole roster first, and the loop below then overwrites those
    // of the card's own performers.
    game.roster.drawval.assign(kRosterSize, 20);
    game.roster.ability.assign(kRosterSize, 20);
    game.roster.wages.assign(kRosterSize, 100);
    for (const Entrant& e : setup.card) {
        const auto i = static_cast<std::size_t>(rosterIndex(e.name));
        game.roster.drawval[i] = e.draw;
        game.roster.ability[i] = e.ability;
    }

    MessageLog messages;
    // Setting the phase by hand skips the title's click, which would roll the roster and replace
    // these ratings.
    game.phase = Phase::VenueChoice;
    EXPECT_TRUE(chooseVenue(game, setup.venueRow));
    for (const Entrant& e : setup.card)
        EXPECT_EQ(messages.take(toggleHire(game, rowOf(game.ledger.rows, e.name))),
                  ToggleOutcome::Hired)
            << e.name;
    EXPECT_TRUE(messages.take(confirmHires(game)));

    for (int n = 1; n <= kMatchCount; ++n) {
        for (const Side side : {Side::A, Side::B}) {
            // Match 3 side B is 2 * (3 - 1) + 1 = 5, the sixth entry of the card.
            const auto slot = static_cast<std::size_t>(2 * (n - 1) + (side == Side::B));
            EXPECT_TRUE(openSlot(game, {n, side}));
            // The entry is looked up afresh for each slot, because booked performers leave List1
            // and the later ones move up.
            EXPECT_TRUE(pickPerformer(game, rowOf(game.card.List1, setup.card[slot].name)))
                << setup.card[slot].name;
        }
        const WinnerMark mark = setup.marks[static_cast<std::size_t>(n - 1)];
        if (mark != WinnerMark::None) {
            EXPECT_TRUE(markWinner(game, n, mark == WinnerMark::SideA ? Side::A : Side::B));
        }
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(game.card.isComplete());
    return game;
}

std::vector<std::string> crlfLines(std::string_view text)
{
    std::vector<std::string> lines;
    // "a\r\n\r\nb" gives "a", "" and "b": an empty line is kept, and the unended tail is added
    // after the loop.
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
         end = text.find("\r\n")) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    if (!text.empty())
        lines.emplace_back(text);
    return lines;
}

} // namespace zf::test
