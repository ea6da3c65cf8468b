#include "fakes.h"
#include "game.h"
#include "show_fixture.h"
#include "show_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>

namespace zf {
namespace {

// A card of 14 different performers with random ratings at a random venue; each match
// unmarked half the time. The card comes from a fixed seed; the show itself draws from
// the game's clock-fed source.
test::ShowSetup randomSetup(std::mt19937& gen)
{
    std::array<int, kRosterSize> order{};
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), gen);
    std::uniform_int_distribution<int> rating(20, 99);
    std::uniform_int_distribution<int> venue(1, kVenueCount);
    std::uniform_int_distribution<int> mark(0, 3);

    test::ShowSetup setup{venue(gen), {}, {}};
    for (std::size_t i = 0; i < kSlotCount; ++i)
        setup.card[i] = {rosterNames()[static_cast<std::size_t>(order[i])], rating(gen),
                         rating(gen)};
    for (WinnerMark& m : setup.marks) {
        const int pick = mark(gen);
        m = pick == 2 ? WinnerMark::SideA : pick == 3 ? WinnerMark::SideB : WinnerMark::None;
    }
    return setup;
}

TEST(RandomShows, keepEveryRuleOfTheReportOverManyShows)
{
    constexpr int kShows = 3000;
    std::mt19937 gen(20051225);
    ClockRandomSource random;
    int unmarked = 0;
    int unmarkedWonBySideA = 0;
    int runInLines = 0;

    for (int show = 0; show < kShows; ++show) {
        const test::ShowSetup setup = randomSetup(gen);
        GameState game = test::bookedGame(setup);
        test::FakeMessageBox messages;
        ASSERT_TRUE(confirmShow(game, random, messages));

        const int capacity = venueOfRow(setup.venueRow).capacity;
        const ShowFigures& f = game.figures;
        ASSERT_GE(game.runInMatch, 1);
        ASSERT_LE(game.runInMatch, 6);
        ASSERT_GE(f.attendance, 1);
        ASSERT_LE(f.attendance, capacity);
        ASSERT_GE(f.showrating, 0);
        ASSERT_LE(f.showrating, 100);

        const std::vector<std::string> lines = test::crlfLines(game.report.text);
        ASSERT_TRUE(lines.size() == 35 || lines.size() == 36) << game.report.text;
        EXPECT_EQ(lines[3], "Attendence: " + std::to_string(f.attendance)
                                + (f.attendance == capacity ? " (Sell-Out)" : ""));

        std::set<std::size_t> stories;
        std::size_t at = 5;
        for (int n = 1; n <= kMatchCount; ++n) {
            const std::string& a = game.card.slot(n, Side::A);
            const std::string& b = game.card.slot(n, Side::B);
            ASSERT_EQ(lines[at], "MATCH " + std::to_string(n));
            const std::string& story = lines[at + 1];
            const bool sideAWon = story.starts_with(a + " defeated " + b + " ");
            const bool sideBWon = story.starts_with(b + " defeated " + a + " ");
            ASSERT_NE(sideAWon, sideBWon) << story;
            const WinnerMark mark = setup.marks[static_cast<std::size_t>(n - 1)];
            if (mark == WinnerMark::None) {
                ++unmarked;
                unmarkedWonBySideA += sideAWon;
            } else {
                EXPECT_EQ(sideAWon, mark == WinnerMark::SideA);
            }

            const std::string& winner = sideAWon ? a : b;
            const std::string& loser = sideAWon ? b : a;
            int found = 0;
            for (std::size_t t = 0; t < kMatchTypes.size(); ++t) {
                const std::string sentence = fillInStory(kMatchTypes[t], winner, loser);
                if (n < kMatchCount ? story == sentence
                                    : story.starts_with(sentence + " The fan")) {
                    stories.insert(t);
                    ++found;
                }
            }
            EXPECT_EQ(found, 1) << story;

            at += 2;
            if (lines[at].starts_with("After the match, ")) {
                EXPECT_EQ(n, game.runInMatch);
                EXPECT_NE(n, kMatchCount);
                ++runInLines;
                ++at;
            }
            EXPECT_TRUE(lines[at].starts_with("(Match Quality = ")) << lines[at];
            EXPECT_EQ(lines[at + 1], "");
            at += 2;
        }
        EXPECT_EQ(stories.size(), 7u);
        ASSERT_EQ(at + 2, lines.size());
        EXPECT_TRUE(lines[at].starts_with("Show Rating: "));

        std::vector<std::string_view> rest;
        for (std::size_t t = 0; t < kMatchTypes.size(); ++t) {
            if (!stories.contains(t))
                rest.emplace_back(kMatchTypes[t]);
        }
        EXPECT_EQ(game.matchtypes, rest);
    }

    EXPECT_GT(runInLines, kShows / 2);
    ASSERT_GT(unmarked, kShows * 2);
    const double shareA = static_cast<double>(unmarkedWonBySideA) / unmarked;
    EXPECT_GT(shareA, 0.45);
    EXPECT_LT(shareA, 0.55);
}

} // namespace
} // namespace zf
