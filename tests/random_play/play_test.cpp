// SPDX-License-Identifier: MIT
// Random play of the rules: many seeded sessions of clicks, legal and refused, each checked
// after every move. A failure names the seed; `random_play_tests --replay=SEED` plays that
// session again and prints every move.

#include "fakes.h"
#include "game.h"
#include "named_case.h"
#include "play.h"
#include "play_driver.h"
#include "report_check.h"
#include "show_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace zf::random_play {
namespace {

// Plays seeded sessions in bulk and checks that the report check notices damage. Each shard of
// RandomPlay runs playSession on consecutive seeds, adds up the tallies until its quotas are met,
// and stops at the first failing seed. Afterwards the totals must show that the refusals and other
// rare events really came up. DamagedReport goes the other way: it takes one finished show that
// passes showProblem, applies a single fault and expects a complaint. With a replay argument, main
// plays one session with a log instead of running the tests.
constexpr int kShards = 8;
// Together the shards make at least 10,000 play-throughs and 1,000,000 moves.
constexpr long kMovesPerShard = 125'000;
// Eight shards of 1,250 give the 10,000 play-throughs, as eight of 125,000 give the 1,000,000
// moves.
constexpr long kPlayThroughsPerShard = 1'250;
// The replay in main passes the same limit as a literal. Keep the two equal, or a failure late in
// a session may not come up again.
constexpr int kMaxMovesPerSession = 5'000;

class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, keepsEveryRuleAfterEveryMoveAndEveryShowIsSound)
{
    // Shards start 2^32 seeds apart, so their runs do not overlap: shard 0 starts at seed 0, shard
    // 3 at 12884901888.
    const std::uint64_t firstSeed = static_cast<std::uint64_t>(GetParam()) << 32;
    Tally total;
    // Both quotas must be met, and they are looked at only between sessions, so a shard usually
    // ends somewhat above them.
    for (std::uint64_t seed = firstSeed;
         total.moves < kMovesPerShard || total.playThroughs < kPlayThroughsPerShard; ++seed) {
        const SessionResult result = playSession(seed, kMaxMovesPerSession);
        total += result.tally;
        // Ends the shard at once, so the seed reported is the first one that failed and the totals
        // below are not judged.
        ASSERT_TRUE(result.failure.empty()) << failureReport(seed, result);
    }
    // The player must reach every corner: shows often, and every kind of refusal.
    EXPECT_GE(total.shows * 200, total.moves)
        << "the player wanders: fewer than one show in 200 moves";
    EXPECT_GE(total.playThroughs, kPlayThroughsPerShard);
    EXPECT_GT(total.quits, 0);
    EXPECT_GT(total.fifteenthHires, 0);
    EXPECT_GT(total.shortHires, 0);
    EXPECT_GT(total.overBudget, 0);
    EXPECT_GT(total.unfinishedCards, 0);
    EXPECT_GT(total.backYes, 0);
    EXPECT_GT(total.backNo, 0);
    EXPECT_GT(total.bookedSlotClicks, 0);
    EXPECT_GT(total.emptyMatchMarks, 0);
    EXPECT_GT(total.emptyMatchClears, 0);
    EXPECT_GT(total.wrongPhaseMoves, 0);
    EXPECT_GT(total.runInLines, 0);
    // With the check above, this puts the run-in lines strictly between none at all and one for
    // every show.
    EXPECT_LT(total.runInLines, total.shows);
    std::cout << "moves " << total.moves << ", play-throughs " << total.playThroughs << ", shows "
              << total.shows << ", run-in lines " << total.runInLines << ", refusals: 15th hire "
              << total.fifteenthHires << ", short " << total.shortHires << ", over budget "
              << total.overBudget << ", unfinished card " << total.unfinishedCards << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomPlay, ::testing::Range(0, kShards));

// The report check itself must see a damaged report: a finished show, then one fault each.
struct Damage : test::NamedCase<Damage> {
    void (*apply)(GameState&);
};

// The seed of the show the damages are done to.
constexpr std::uint64_t kFinishedShowSeed = 42;

GameState finishedShow()
{
    test::SeededRandom random(kFinishedShowSeed);
    test::MessageLog messages;
    GameState game = test::fullCard(random, 3);
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns a GameState.
    EXPECT_TRUE(messages.take(confirmShow(game, random)));
    return game;
}

// If the text to replace is missing, find gives npos and replace throws std::out_of_range, so a
// damage cannot quietly do nothing.
void replaceFirst(std::string& text, std::string_view what, std::string_view with)
{
    text.replace(text.find(what), what.size(), with);
}

// clang-format off
const Damage kDamages[] = {
    {"aLoneLineFeed", [](GameState& g) { replaceFirst(g.report.text, "\r\n", "\n"); }},
    {"noClosingEmptyLine", [](GameState& g) { g.report.text.resize(g.report.text.size() - 2); }},
    {"attendanceAboveCapacity", [](GameState& g) { g.figures.attendance = g.venue->capacity + 1; }},
    {"aSecondStoryTold", [](GameState& g) {
         // Match 2's story told with match 1's sentence and pair.
         const std::string& t = g.report.text;
         // "MATCH 1\r\n" is 9 characters long, so this is where the story line starts.
         const std::size_t s1 = t.find("MATCH 1\r\n") + 9;
         // A copy, without its line end, so the replacement below does not read from the text it
         // is changing.
         const std::string story1 = t.substr(s1, t.find("\r\n", s1) - s1);
         const std::size_t s2 = t.find("MATCH 2\r\n") + 9;
         g.report.text.replace(s2, t.find("\r\n", s2) - s2, story1);
     }},
    {"aRunInInMatchSeven", [](GameState& g) {
         replaceFirst(g.report.text, "\r\n\r\nShow Rating",
                      "\r\nAfter the match, Tumbrill ran in and got banned.\r\n\r\nShow Rating");
     }},
    {"aWrongVerdict", [](GameState& g) { g.verdictText = std::string(verdictFor(g.figures.showrating >= 50 ? g.figures.showrating - 40 : g.figures.showrating + 40)); }},
    {"aToldStoryLeftInThePool", [](GameState& g) { g.matchtypes.emplace_back(kMatchTypes[0]); }},
    {"theMarkedSideLost", [](GameState& g) {
         // The report line names the winner first. The mark is then set to the other side; marks
         // counts from 0, so match 4 is marks[3].
         const bool aWon = g.report.text.find("MATCH 4\r\n" + g.card.slot(4, Side::A) + " defeated") != std::string::npos;
         g.card.marks[3] = aWon ? WinnerMark::SideB : WinnerMark::SideA;
     }},
};
// clang-format on

class DamagedReport : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedReport, isCaughtByTheShowCheck)
{
    GameState game = finishedShow();
    ASSERT_EQ(game.phase, Phase::Results);
    // The undamaged show must pass first, or the complaint below would prove nothing about the
    // damage.
    ASSERT_EQ(test::showProblem(game), "");
    GetParam().apply(game);
    EXPECT_NE(test::showProblem(game), "");
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedReport, ::testing::ValuesIn(kDamages), test::CaseName{});

} // namespace
} // namespace zf::random_play

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.starts_with("--replay=")) {
            // Skips the 9 characters of "--replay=". Base 0 also takes hexadecimal, so 0x300000000
            // and 12884901888 name the same seed.
            const std::uint64_t seed = std::strtoull(arg.c_str() + 9, nullptr, 0);
            const auto result = zf::random_play::playSession(seed, 5'000, &std::cout);
            std::cout << (result.failure.empty() ? "every check held\n"
                                                 : zf::random_play::failureReport(seed, result));
            return result.failure.empty() ? 0 : 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
