// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "game.h"
#include "play.h"
#include "report_check.h"
#include "show_fixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <utility>

namespace zf {
namespace {

// A card of 14 different performers with random ratings at a random venue; each match
// unmarked half the time.
test::ShowSetup randomSetup(test::SeededRandom& pick)
{
    std::array<int, kRosterSize> order{};
    std::iota(order.begin(), order.end(), 0);
    // Shuffles from the end down, swapping each place with one at or below it. The + 1 lets an
    // entry stay where it is; without it some orders could not come up. Taking the first 14 of the
    // shuffled order means no performer appears twice.
    for (int i = kRosterSize - 1; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(pick.below(i + 1))]);

    test::ShowSetup setup{1 + pick.below(kVenueCount), {}, {}};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        // Both ratings run from 20 to 99. The draw is taken before the ability, and changing the
        // order of the calls would give every seed a different card.
        const int draw = 20 + pick.below(80);
        setup.card[i] = {test::rosterNames()[static_cast<std::size_t>(order[i])], draw,
                         20 + pick.below(80)};
    }
    for (WinnerMark& m : setup.marks) {
        // Of the four equally likely numbers, 0 and 1 leave the match unmarked, 2 marks side a and
        // 3 side b.
        const int mark = pick.below(4);
        m = mark == 2 ? WinnerMark::SideA : mark == 3 ? WinnerMark::SideB : WinnerMark::None;
    }
    return setup;
}

// Each show's card and draws come from its own seed, named by any failure.
TEST(RandomShows, keepEveryRuleOfTheReportOverManyShows)
{
    constexpr int kShows = 3000;
    constexpr std::uint64_t kFirstSeed = 20051225;
    int unmarked = 0;
    int unmarkedWonBySideA = 0;
    int runInLines = 0;

    for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kShows; ++seed) {
        test::SeededRandom pick(seed);
        // A second generator with another seed keeps the show's draws apart from the numbers that
        // made the card.
        test::SeededRandom random(seed ^ 0x5EED5ULL);
        const test::ShowSetup setup = randomSetup(pick);
        GameState game = test::bookedGame(setup);
        test::MessageLog messages;
        ASSERT_TRUE(messages.take(confirmShow(game, random)));

        const test::ReportWalk walk = test::walkReport(game);
        ASSERT_EQ(walk.problem, "") << game.report.text;
        for (std::size_t n = 0; n < walk.matches.size(); ++n) {
            runInLines += walk.matches[n].runIn;
            if (setup.marks[n] == WinnerMark::None) {
                ++unmarked;
                unmarkedWonBySideA += walk.matches[n].sideAWon;
            }
        }
    }

    EXPECT_GT(runInLines, kShows / 2);
    // With 7 matches a show and half of them unmarked, about 10500 are expected. The check also
    // keeps the division below from meeting zero.
    ASSERT_GT(unmarked, kShows * 2);
    const double shareA = static_cast<double>(unmarkedWonBySideA) / unmarked;
    // Over some 10500 even picks the share strays by about 0.005, so these limits leave ample
    // room. The seeds are fixed, so a failure comes back on the next run.
    EXPECT_GT(shareA, 0.45);
    EXPECT_LT(shareA, 0.55);
}

} // namespace
} // namespace zf
