// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "play.h"
#include "random_source.h"
#include "roster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace zf {
namespace {

// Checks the fees, the rolled ratings and the random fractions behind them. The fee tests compare
// feeFor with a table of cases and with integer formulas over the draws and abilities from 20 to
// 99. The roll tests feed rollRoster scripted fractions, so the ratings it must store are known
// beforehand. The clock tests run ClockRandomSource on its default clock and on stopped ones, and
// the last suite checks how raw bits become a fraction.
struct FeeCase {
    int draw;
    int ability;
    int fee;
};

// googletest finds this overload through the argument's namespace, so it must stay in the
// namespace of FeeCase.
void PrintTo(const FeeCase& c, std::ostream* out)
{
    *out << "draw " << c.draw << ", ability " << c.ability << " -> " << c.fee;
}

class FeeTable : public testing::TestWithParam<FeeCase> {};

TEST_P(FeeTable, feeFollowsTheDrawBand)
{
    const FeeCase c = GetParam();
    EXPECT_EQ(feeFor(c.draw, c.ability), c.fee) << "draw " << c.draw << ", ability " << c.ability;
}

// The band edges, the lowest and highest fees, and two middle-band quotients that are whole
// in exact arithmetic but land one dollar lower in double precision (46 x 27 / 5.4 = 230 and
// 89 x 99 / 1.1 = 8010).
// clang-format off
INSTANTIATE_TEST_SUITE_P(TellingValues, FeeTable,
                         testing::Values(FeeCase{20, 20, 66}, FeeCase{40, 50, 333},
                                         FeeCase{41, 50, 347}, FeeCase{50, 50, 500},
                                         FeeCase{80, 60, 2400}, FeeCase{89, 20, 1618},
                                         FeeCase{90, 20, 1800}, FeeCase{99, 99, 9801},
                                         FeeCase{46, 27, 229}, FeeCase{89, 99, 8009}),
                         [](const testing::TestParamInfo<FeeCase>& info) {
                             return "draw" + std::to_string(info.param.draw) + "ability"
                                 + std::to_string(info.param.ability);
                         });
// clang-format on

// The exact middle-band quotient draw x ability / ((100 - draw) / 10), rounded down, in
// integers.
int exactMiddleFee(int draw, int ability)
{
    // Multiplying by 10 first leaves a single truncating division: 41 and 50 give 20500 / 59 =
    // 347. A draw of 100 would divide by zero.
    return draw * ability * 10 / (100 - draw);
}

TEST(Fee, middleBandLandsOneDollarBelowTheExactQuotientForExactlySeventeenPairs)
{
    std::vector<std::pair<int, int>> below;
    int pairs = 0;
    for (int draw = 41; draw <= 89; ++draw) {
        for (int ability = 20; ability <= 99; ++ability) {
            // 49 draws times 80 abilities make 3920 pairs; checking that count shows the 17 come
            // from the whole band.
            ++pairs;
            const int exact = exactMiddleFee(draw, ability);
            const int fee = feeFor(draw, ability);
            ASSERT_TRUE(fee == exact || fee == exact - 1)
                << "draw " << draw << ", ability " << ability << ": " << fee << " vs " << exact;
            if (fee == exact - 1)
                below.emplace_back(draw, ability);
        }
    }
    EXPECT_EQ(pairs, 3920);
    EXPECT_EQ(below.size(), 17u);
    EXPECT_NE(std::find(below.begin(), below.end(), std::pair{46, 27}), below.end());
    EXPECT_NE(std::find(below.begin(), below.end(), std::pair{89, 99}), below.end());
}

TEST(Fee, outerBandsAreTheSixthAndTheFullProductAndEveryFeeLiesWithinItsRange)
{
    for (int draw = 20; draw <= 99; ++draw) {
        for (int ability = 20; ability <= 99; ++ability) {
            const int fee = feeFor(draw, ability);
            if (draw <= 40) {
                ASSERT_EQ(fee, draw * ability / 6) << draw << ' ' << ability;
            } else if (draw >= 90) {
                ASSERT_EQ(fee, draw * ability) << draw << ' ' << ability;
            }
            // These limits also cover draws 41 to 89, which have no exact check in this test. 66
            // is 20 x 20 / 6 rounded down, 9801 is 99 x 99.
            ASSERT_GE(fee, 66);
            ASSERT_LE(fee, 9801);
        }
    }
}

// Ratings for the scripted roll: performer i gets a draw and an ability that differ from
// each other and from their neighbours', each scripted just inside the top or the bottom of
// its interval of r, so rounding to nearest or up would show.
int scriptedDraw(int i)
{
    // 37 shares no factor with 80, so no two of the 69 performers get the same draw: 20, 57, 94,
    // 51 and so on.
    return 20 + (37 * i) % 80;
}
int scriptedAbility(int i)
{
    // Draw and ability can never match for one performer: that needs 16 i + 11 to be a multiple of
    // 80, and it is odd. Performer 1 gets 84.
    return 20 + (53 * i + 11) % 80;
}
double fractionFor(int value, bool nearTop)
{
    // Inverts int(80 r + 20). For 84 near the top, r is 64.97 / 80 and the roll computes 84.97,
    // which truncates to 84 but would round to 85. For 57 near the bottom it computes 57.03, which
    // rounding up would turn into 58.
    return (value - 20 + (nearTop ? 0.97 : 0.03)) / 80;
}

TEST(RollRoster, drawsTheDrawThenTheAbilityAsInt80rPlus20ForEachPerformerFromTheFirst)
{
    const double justBelowOne = std::nextafter(1.0, 0.0);
    test::ScriptedRandom random;
    std::vector<int> draws;
    std::vector<int> abilities;
    for (int i = 0; i < kRosterSize; ++i) {
        // 0.0 must give the lowest rating, 20. The largest double below one gives just under 100
        // and must truncate to 99; 1.0 itself would yield 100.
        if (i == 0) { // the two ends of r
            random.add(0.0);
            random.add(justBelowOne);
            draws.push_back(20);
            abilities.push_back(99);
            continue;
        }
        draws.push_back(scriptedDraw(i));
        abilities.push_back(scriptedAbility(i));
        // The draw is scripted before the ability, in the order the roll must take them. The
        // alternating parity gives each performer one fraction near the top of its interval and
        // one near the bottom.
        random.add(fractionFor(draws.back(), i % 2 == 0));
        random.add(fractionFor(abilities.back(), i % 2 == 1));
    }
    ASSERT_EQ(random.remaining(), 138u);

    Roster roster = Roster::withNames();
    rollRoster(roster, random);

    EXPECT_EQ(random.remaining(), 0u) << "a roll makes exactly 138 draws";
    EXPECT_EQ(roster.drawval, draws);
    EXPECT_EQ(roster.ability, abilities);
    // A wrong size must stop the test here, because the loop below indexes wages without a bounds
    // check.
    ASSERT_EQ(roster.wages.size(), static_cast<std::size_t>(kRosterSize));
    for (int i = 0; i < kRosterSize; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(roster.wages[k], feeFor(draws[k], abilities[k])) << roster.names[k];
    }
}

TEST(RollRoster, secondRollReplacesTheRatingsAndLeavesTheNamesAsTheyWere)
{
    const std::vector<std::string> names(test::rosterNames().begin(), test::rosterNames().end());
    Roster roster = Roster::withNames();
    ASSERT_EQ(roster.names, names);
    EXPECT_TRUE(roster.drawval.empty() && roster.ability.empty() && roster.wages.empty());

    for (int roll = 0; roll < 2; ++roll) {
        test::ScriptedRandom random;
        // The first roll scripts 30 throughout and the second 90, so leftovers would show.
        // Appending instead of replacing would leave 138 entries and fail the comparisons below;
        // each wage is 90 x 90 = 8100.
        for (int i = 0; i < 2 * kRosterSize; ++i)
            random.addInt(roll == 0 ? 30 : 90, 80, 20);
        rollRoster(roster, random);
    }

    EXPECT_EQ(roster.names, names);
    EXPECT_EQ(roster.drawval, std::vector<int>(kRosterSize, 90));
    EXPECT_EQ(roster.ability, std::vector<int>(kRosterSize, 90));
    EXPECT_EQ(roster.wages, std::vector<int>(kRosterSize, 8100));
}

TEST(RosterNames, areSixtyNineDifferentEvenIgnoringCaseAndNoneHoldsThePickerMarker)
{
    const auto& names = test::rosterNames();
    std::set<std::string> folded;
    for (std::string_view name : names) {
        EXPECT_EQ(name.find(" (Draw"), std::string_view::npos) << name;
        EXPECT_TRUE(folded.insert(test::lowered(name)).second) << name;
    }
    EXPECT_EQ(folded.size(), 69u);
    EXPECT_EQ(names.front(), "Osric Pelling");
    EXPECT_EQ(names[53], "bkz_rules");
    EXPECT_EQ(names.back(), "zim42");
    EXPECT_EQ(Roster::withNames().indexOf("Brenk"), 55);
    EXPECT_EQ(Roster::withNames().indexOf("brenk"), -1) << "names compare case-sensitively";
}

TEST(ClockRandomSource, drawsInATightLoopVaryAndStayBelowOne)
{
    ClockRandomSource random;
    std::vector<double> fractions;
    for (int i = 0; i < 2 * kRosterSize; ++i)
        fractions.push_back(random.randomFraction());

    std::set<double> distinct;
    std::set<int> ratings;
    for (double r : fractions) {
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        distinct.insert(r);
        ratings.insert(static_cast<int>(std::floor(80 * r + 20)));
    }
    EXPECT_EQ(distinct.size(), fractions.size());
    // 138 ratings from 80 values come out about 66 different; a source stuck on a few
    // values would not reach 30.
    EXPECT_GT(ratings.size(), 30u);
}

// Clocks held still, so that every draw of a test falls within one tick.
std::uint64_t stoppedAtSeven()
{
    return 7;
}
std::uint64_t stoppedAtEight()
{
    return 8;
}
// A plain function pointer carries no state, so the counting clock needs a global. It is never
// reset, so a test must compare its values before and after.
std::uint64_t g_readings = 0;
std::uint64_t countedStoppedClock()
{
    ++g_readings;
    return 7;
}

TEST(ClockRandomSource, drawsWithinOneClockTickStillVary)
{
    // With the clock stuck at 7, the variation between draws cannot come from the clock.
    ClockRandomSource random(&stoppedAtSeven);
    std::set<double> fractions;
    std::set<int> ratings;
    for (int i = 0; i < 2 * kRosterSize; ++i) {
        const double r = random.randomFraction();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        fractions.insert(r);
        ratings.insert(static_cast<int>(std::floor(80 * r + 20)));
    }
    EXPECT_EQ(fractions.size(), 138u);
    EXPECT_GT(ratings.size(), 30u);
}

TEST(ClockRandomSource, readsTheClockAgainForEveryDrawAndTheReadingCounts)
{
    ClockRandomSource counted(&countedStoppedClock);
    // Taken after construction, so that a reading made by the constructor would not be counted.
    const std::uint64_t before = g_readings;
    for (int i = 0; i < 10; ++i)
        counted.randomFraction();
    EXPECT_EQ(g_readings - before, 10u);

    ClockRandomSource seven(&stoppedAtSeven);
    ClockRandomSource eight(&stoppedAtEight);
    EXPECT_NE(seven.randomFraction(), eight.randomFraction());
}

TEST(ClockRandomSource, rollGivesThePerformersVariedRatings)
{
    ClockRandomSource random;
    Roster roster = Roster::withNames();
    rollRoster(roster, random);
    const std::set<int> draws(roster.drawval.begin(), roster.drawval.end());
    const std::set<int> abilities(roster.ability.begin(), roster.ability.end());
    // 69 even picks from 80 values average about 46 different ones, so a limit of 20 leaves wide
    // room for chance.
    EXPECT_GT(draws.size(), 20u);
    EXPECT_GT(abilities.size(), 20u);
    for (int i = 0; i < kRosterSize; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_TRUE(roster.drawval[k] >= 20 && roster.drawval[k] <= 99);
        EXPECT_TRUE(roster.ability[k] >= 20 && roster.ability[k] <= 99);
    }
}

struct BitsCase {
    std::uint64_t bits;
    double fraction;
};

void PrintTo(const BitsCase& c, std::ostream* out)
{
    *out << std::hex << "0x" << c.bits;
}

class FractionFromBits : public testing::TestWithParam<BitsCase> {};

TEST_P(FractionFromBits, usesTheTop32BitsAsABinaryFraction)
{
    // Exact equality works because a 32-bit number over 2^32 fits a double without rounding. Bit
    // 63 alone gives 2^31 / 2^32 = 0.5, while 2^32 - 1 sets only the low half and gives 0.
    EXPECT_EQ(fractionFromBits(GetParam().bits), GetParam().fraction);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Words, FractionFromBits,
    testing::Values(BitsCase{0, 0.0}, BitsCase{(1ULL << 32) - 1, 0.0},
                    BitsCase{1ULL << 63, 0.5}, BitsCase{1ULL << 32, 0x1.0p-32},
                    BitsCase{~0ULL, kLargestFraction}));
// clang-format on

} // namespace
} // namespace zf
