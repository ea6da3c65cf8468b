// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "show_fixture.h"
#include "show_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iomanip>
#include <ostream>
#include <string>

namespace zf {
namespace {

// The number in a verdict's name is the lowest rating that earns it: 95 and above gives this one,
// 90 up to just under 95 the next, and so on down to kVerdictUnder30 for the rest. The texts are
// written out in full so that a changed word in the game fails a test. The case tables further
// down point at these strings instead of copying them.
const std::string kVerdict95 =
    "Santa Folbert is over the moon with the Christmas show you have put on for him. He said "
    "its the best show he's ever seen! Well done, you have given him a very Merry Christmas!";
const std::string kVerdict90 =
    "Santa Folbert thought that was a great show. He says thank you very much, he enjoyed it a "
    "lot!";
const std::string kVerdict80 =
    "Santa Folbert thought that was a very good show. He promises to give you a mince pie for "
    "your efforts.";
const std::string kVerdict70 =
    "Santa Folbert thought that was a pretty good show, although he feels with a little bit "
    "more effort it could have been great.";
const std::string kVerdict60 =
    "Santa Folbert was disappointed with this show. He was expecting more from you, and now he "
    "doesn't have much appetite for his dinner.";
const std::string kVerdict50 =
    "Santa Folbert thought that was a weak show. There was not much he liked at all.";
const std::string kVerdict40 =
    "Santa Folbert thought that was a bad show. He is not happy with you, and now he's in a "
    "bad mood.";
const std::string kVerdict30 =
    "Santa Folbert thought that was rubbish. Even worse than Christmas TV. He thanks you for "
    "wasting his time.";
const std::string kVerdictUnder30 =
    "Santa Folbert cannot remember in all of his bouncing life, ever seeing such a crappy show "
    "as that one. You've ruined his Christmas.";

// --- storing a figure -------------------------------------------------------------------

struct StoredCase {
    // The raw result of the arithmetic, with whatever error binary fractions leave in it: 0.7 * 24
    // + 0.3 * 44 gives 29.999999999999996, not 30.
    double computed;
    double stored;
};

// Seventeen digits tell any two doubles apart; with the stream's usual six, a failing
// 29.999999999999996 would be printed as 30.
void PrintTo(const StoredCase& c, std::ostream* os)
{
    *os << std::setprecision(17) << c.computed << " -> " << c.stored;
}

class StoredFigure : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredFigure, keepsAtMostFifteenSignificantDigits)
{
    // The comparison has to be exact. EXPECT_DOUBLE_EQ allows a few units in the last place and
    // would accept 29.999999999999996 as 30, so it would pass without any rounding at all.
    EXPECT_EQ(round15(GetParam().computed), GetParam().stored);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, StoredFigure,
    ::testing::Values(StoredCase{0.7 * 24 + 0.3 * 44, 30},             // 29.999999999999996
                      StoredCase{71.4285714285714 * 0.7 + 85.5 * 0.3, 75.65},
                      StoredCase{1000 / 14.0, 71.4285714285714},      // 71.42857142857143
                      StoredCase{0.7 * 61, 42.7},                     // 42.699999999999996
                      StoredCase{79.99999999999999, 80},
                      StoredCase{0.1, 0.1}, StoredCase{73.4, 73.4}, StoredCase{-5, -5},
                      StoredCase{0, 0}, StoredCase{123456789012345678.0, 1.23456789012346e17}));
// clang-format on

// The C library's way, the one the browser build takes, under a locale that writes a decimal
// comma (Qt sets the player's locale at start-up): the same stored figures as above.
TEST_P(StoredFigure, isTheSameThroughTheCLibraryUnderACommaLocale)
{
    const test::CLocale locale("de_DE.UTF-8");
    // Without the locale, numbers would be written with a point and the test would pass without
    // trying the comma, so a machine that lacks it fails here.
    ASSERT_TRUE(locale.set()) << "locale de_DE.UTF-8 is not installed";
    char written[32];
    // Setting a locale does not prove that printf follows it. Writing 0.5 as "0,5" shows that the
    // comma is in force before the figures are compared.
    std::snprintf(written, sizeof written, "%.1f", 0.5);
    ASSERT_STREQ(written, "0,5") << "the locale writes no decimal comma";
    EXPECT_EQ(round15ByPrintf(GetParam().computed), GetParam().stored);
    EXPECT_EQ(round15(GetParam().computed), GetParam().stored);
}

// The seed of the values written both ways.
constexpr std::uint64_t kManyFiguresSeed = 20261225;

// Here the two ways are held against each other instead of against written results, so there is no
// expected value. The suites made from the table carry the prefix "Values/", so the filter
// "StoredFigure.*" picks this test alone.
TEST(StoredFigure, isTheSameThroughBothWaysForManyValues)
{
    const test::CLocale locale("de_DE.UTF-8");
    ASSERT_TRUE(locale.set()) << "locale de_DE.UTF-8 is not installed";
    test::SeededRandom random(kManyFiguresSeed);
    for (int i = 0; i < 100000; ++i) {
        // Spreads the fractions from -50 up to 150: 0 gives -50 and 0.5 gives 50. Negative figures
        // are thus tried along with those above 100.
        const double v = random.randomFraction() * 200 - 50;
        // An ASSERT stops at the first value that differs, where an EXPECT could print up to
        // 100000 failures.
        ASSERT_EQ(round15ByPrintf(v), round15(v)) << std::setprecision(17) << v;
    }
}

// --- attendance bands -------------------------------------------------------------------

struct BandCase {
    double drawpower;
    int lowest;
    int highest;
};

void PrintTo(const BandCase& c, std::ostream* os)
{
    *os << "power " << c.drawpower << " -> " << c.lowest << ".." << c.highest;
}

// The table below takes each lower edge together with a value just under it, so moving an edge or
// turning >= into > fails a case. A power of 85 gives 5000 to 5100, while 84.95 gives 4000 to
// 5000. From there down, one band's highest attendance is the lowest of the band above it, and 0
// still falls in the last band, 1 to 5.
class AttendanceBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(AttendanceBands, aDrawingPowerTakesTheFirstBandWhoseLowerEdgeItReaches)
{
    const AttendanceBand band = attendanceBand(GetParam().drawpower);
    EXPECT_EQ(band.lowest, GetParam().lowest);
    EXPECT_EQ(band.highest, GetParam().highest);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edges, AttendanceBands,
    ::testing::Values(BandCase{99, 5000, 5100}, BandCase{85, 5000, 5100},
                      BandCase{84.95, 4000, 5000}, BandCase{80, 4000, 5000},
                      BandCase{79.99, 3000, 4000}, BandCase{75, 3000, 4000},
                      BandCase{74.99, 2000, 3000}, BandCase{70, 2000, 3000},
                      BandCase{69.99, 1000, 2000}, BandCase{65, 1000, 2000},
                      BandCase{64.99, 500, 1000}, BandCase{60, 500, 1000},
                      BandCase{59.99, 400, 500}, BandCase{55, 400, 500},
                      BandCase{54.99, 300, 400}, BandCase{50, 300, 400},
                      BandCase{49.99, 200, 300}, BandCase{45, 200, 300},
                      BandCase{44.99, 100, 200}, BandCase{40, 100, 200},
                      BandCase{39.99, 50, 100}, BandCase{35, 50, 100},
                      BandCase{34.99, 40, 50}, BandCase{30, 40, 50},
                      BandCase{29.99, 30, 40}, BandCase{25, 30, 40},
                      BandCase{24.99, 20, 30}, BandCase{20, 20, 30},
                      BandCase{19.99, 10, 20}, BandCase{15, 10, 20},
                      BandCase{14.99, 5, 10}, BandCase{10, 5, 10},
                      BandCase{9.99, 1, 5}, BandCase{0, 1, 5}));
// clang-format on

// --- the crowd's reaction to the new champion ---------------------------------------------

struct ReactionCase {
    // The champion's drawing power, a whole number, so neighbouring cases such as 90 and 89 leave
    // no value untried between two bands.
    int draw;
    int bonus;
    std::string sentence; // with the champion Ilvor
};

void PrintTo(const ReactionCase& c, std::ostream* os)
{
    *os << "draw " << c.draw;
}

// The edges lie at 90, 85, 80, 75 and 70, each tried from both sides. The bonus does not fall
// evenly: it goes 5, 4, 3, 2, then 0 from 74 down, and -5 from 69 down.
class TitleReaction : public ::testing::TestWithParam<ReactionCase> {};

TEST_P(TitleReaction, theChampionsDrawSetsTheBonusAndTheSentence)
{
    GameState game;
    // Everyone else draws 50, so the case's number can reach the function through the champion's
    // entry alone.
    game.roster.drawval.assign(kRosterSize, 50);
    game.roster.drawval[static_cast<std::size_t>(test::rosterIndex("Ilvor"))] = GetParam().draw;
    game.figures.winner = "Ilvor";
    // No case expects 99, so a bonus that is not written shows up, even where the expected bonus
    // is 0.
    game.figures.titlewinner = 99;
    // Text already in the report shows that the sentence is added behind the story and does not
    // replace it.
    game.report << "Story.";

    titleReaction(game);

    EXPECT_EQ(game.figures.titlewinner, GetParam().bonus);
    EXPECT_EQ(game.report.text, "Story." + GetParam().sentence);
}

// These sentences start with a space because they are joined straight onto the end of the match's
// story, on the same line.
const std::string kPop = " The fans pop big-time for Ilvor winning the Zarnow Forums Championship!";
const std::string kCheer = " The fans cheer for Ilvor winning the Zarnow Forums Championship!";
const std::string kAverage =
    " The fan reaction for Ilvor winning the Zarnow Forums Championship is quite average.";
const std::string kDontCare =
    " The fans don't seem to care much about Ilvor winning the Zarnow Forums Championship.";
const std::string kBooing = " The fans aren't very happy about Ilvor winning the Zarnow Forums "
                            "Championship. Some people are booing.";
const std::string kOutraged =
    " The fans are outraged at Ilvor winning the Zarnow Forums Championship. They're throwing "
    "bottles and toilet rolls into the ring!";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edges, TitleReaction,
    ::testing::Values(ReactionCase{99, 5, kPop}, ReactionCase{90, 5, kPop},
                      ReactionCase{89, 4, kCheer}, ReactionCase{85, 4, kCheer},
                      ReactionCase{84, 3, kAverage}, ReactionCase{80, 3, kAverage},
                      ReactionCase{79, 2, kDontCare}, ReactionCase{75, 2, kDontCare},
                      ReactionCase{74, 0, kBooing}, ReactionCase{70, 0, kBooing},
                      ReactionCase{69, -5, kOutraged}, ReactionCase{20, -5, kOutraged}));
// clang-format on

// --- the attendance bonus ------------------------------------------------------------------

struct BonusCase {
    // The bands are of unequal width: the bonus grows at 100, 250, 500, 750 and 1000, and from
    // there at each further thousand up to 5000. The table holds both sides of each edge, so 99
    // visitors earn 1 and 100 earn 2.
    int attendance;
    int bonus;
};

void PrintTo(const BonusCase& c, std::ostream* os)
{
    *os << "attendance " << c.attendance;
}

class AttendanceBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(AttendanceBonus, theCrowdAddsTheBonusOfItsBand)
{
    EXPECT_EQ(attendanceBonus(GetParam().attendance), GetParam().bonus);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edges, AttendanceBonus,
    ::testing::Values(BonusCase{1, 1}, BonusCase{99, 1}, BonusCase{100, 2}, BonusCase{249, 2},
                      BonusCase{250, 3}, BonusCase{499, 3}, BonusCase{500, 4},
                      BonusCase{749, 4}, BonusCase{750, 5}, BonusCase{999, 5},
                      BonusCase{1000, 6}, BonusCase{1999, 6}, BonusCase{2000, 7},
                      BonusCase{2999, 7}, BonusCase{3000, 8}, BonusCase{3999, 8},
                      BonusCase{4000, 9}, BonusCase{4999, 9}, BonusCase{5000, 10}));
// clang-format on

// --- the verdict ---------------------------------------------------------------------------

struct VerdictCase {
    double rating;
    // Points at one of the strings at the top, which live as long as the program does. A pointer
    // to a temporary string would dangle by the time the test runs.
    const std::string* verdict;
};

// At the stream's usual precision the double just below 95 would be printed as 95 and look like
// the case before it.
void PrintTo(const VerdictCase& c, std::ostream* os)
{
    *os << "rating " << std::setprecision(17) << c.rating;
}

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

// verdictFor() takes the rating as it comes and does no rounding: 79.99999999999999 gets the
// verdict for 70, although round15() would turn it into 80. The rating must therefore be rounded
// for storing before it is passed in, as the 61 / 91 / 91 case of the show rating checks.
TEST_P(Verdict, theStoredRatingPicksExactlyOneVerdict)
{
    EXPECT_EQ(verdictFor(GetParam().rating), *GetParam().verdict);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edges, Verdict,
    ::testing::Values(VerdictCase{100, &kVerdict95}, VerdictCase{95, &kVerdict95},
                      VerdictCase{94.9, &kVerdict90},
                      VerdictCase{std::nextafter(95.0, 0.0), &kVerdict90},
                      VerdictCase{90, &kVerdict90}, VerdictCase{89.99, &kVerdict80},
                      VerdictCase{80, &kVerdict80}, VerdictCase{79.99999999999999, &kVerdict70},
                      VerdictCase{70, &kVerdict70}, VerdictCase{69.99, &kVerdict60},
                      VerdictCase{60, &kVerdict60}, VerdictCase{59.99, &kVerdict50},
                      VerdictCase{50, &kVerdict50}, VerdictCase{49.99, &kVerdict40},
                      VerdictCase{40, &kVerdict40}, VerdictCase{39.99, &kVerdict30},
                      VerdictCase{30, &kVerdict30},
                      VerdictCase{29.999999999999996, &kVerdictUnder30},
                      VerdictCase{16, &kVerdictUnder30}, VerdictCase{0, &kVerdictUnder30}));
// clang-format on

// --- the show rating -------------------------------------------------------------------------

struct RatingCase {
    // The cases below weigh this figure by 0.7, the main event's ability by 0.2 and its draw by
    // 0.1. For 60.5, 70 and 80.5 that is 42.35 + 14 + 8.05 = 64.4.
    double aveability;
    double maineventability;
    double maineventdraw;
    // Already the bonus, from -5 to 5, and added as it stands: 64.4 + 3 = 67.4.
    int titlewinner;
    // A head count, which attendanceBonus() turns into points: 1500 visitors add 6, and 67.4
    // becomes 73.4.
    int attendance;
    double rating;
    // The whole number shown in the report, cut and not rounded to the nearest: 94.9 is shown as
    // "94". Rounding would show 95 beside the verdict for 90.
    std::string line;
    const std::string* verdict;
};

void PrintTo(const RatingCase& c, std::ostream* os)
{
    *os << c.aveability << " / " << c.maineventability << " / " << c.maineventdraw << " / "
        << c.titlewinner << " / " << c.attendance;
}

class ShowRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(ShowRating, eachStepIsStoredAndTheLineShowsTheRatingRoundedDown)
{
    const RatingCase& c = GetParam();
    GameState game;
    game.figures.aveability = c.aveability;
    game.figures.maineventability = c.maineventability;
    game.figures.maineventdraw = c.maineventdraw;
    game.figures.titlewinner = c.titlewinner;
    game.figures.attendance = c.attendance;
    // No case expects -1, so a rating that is never stored cannot pass by chance.
    game.figures.showrating = -1;
    // The report ends without a line break here, so the expected text also checks that the rating
    // brings its own break and blank line.
    game.report << "(Match Quality = 50%)";

    rateShow(game);

    // Compared exactly, because a sum left at 79.99999999999999 would show 79 and pick the verdict
    // for 70 where 80 is due.
    EXPECT_EQ(game.figures.showrating, c.rating);
    EXPECT_EQ(game.report.text,
              "(Match Quality = 50%)\r\n\r\nShow Rating: " + c.line + "%\r\n\r\n");
    EXPECT_EQ(game.verdictText, *c.verdict);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Examples, ShowRating,
    ::testing::Values(
        // 0, 42.35, 56.35, 64.4, 67.4, 73.4
        RatingCase{60.5, 70, 80.5, 3, 1500, 73.4, "73", &kVerdict70},
        // 42.7, 60.9, 70, 74, 80; summed unstored it would be 79.99999999999999
        RatingCase{61, 91, 91, 4, 1500, 80, "80", &kVerdict80},
        // 114 before the cap
        RatingCase{99, 99, 99, 5, 5000, 100, "100", &kVerdict95},
        RatingCase{70, 70, 79, 2, 1500, 78.9, "78", &kVerdict70},
        RatingCase{99, 99, 98, -5, 99, 94.9, "94", &kVerdict90},
        RatingCase{99, 99, 99, -5, 99, 95, "95", &kVerdict95},
        RatingCase{30, 20, 20, -5, 3000, 30, "30", &kVerdict30},
        // the lowest rating a show can get
        RatingCase{20, 20, 20, -5, 10, 16, "16", &kVerdictUnder30}));
// clang-format on

} // namespace
} // namespace zf
