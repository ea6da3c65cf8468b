// SPDX-License-Identifier: MIT
// What a window shows for a known game state, compared whole.

#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "named_case.h"
#include "window_view.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zf {
namespace {

// Builds game states by hand, passes them to the views' shown() functions and compares the results
// with values written out in full, so no click or dispatch takes part. Most comparisons take the
// whole Shown, which makes a change in one of its compared fields fail the test. A table of window
// pairs then checks resetOnShow in the same direct way.
TEST(ShownTest, theHiringWindowShowsEveryRowInOrderHiredRowsYellowAndTheThreeCounters)
{
    GameState game;
    game.phase = Phase::Hiring;
    game.ledger.rows = {{12, "Gus", 21, 54, 189, true},
                        {30, "KLW", 35, 77, 449, false},
                        {5, "8xw", 99, 20, 9801, true}};
    // The counters agree with the rows: two are hired, and 189 + 9801 = 9990.
    game.ledger.numbooked = 2;
    game.ledger.costing = 9990;
    game.ledger.moneyleft = 63010;

    const Form3View::Shown expected{{{{"Gus", "21", "54", "189", "Click To Unbook"}, kYellow},
                                     {{"KLW", "35", "77", "449", "Click To Hire"}, kWhite},
                                     {{"8xw", "99", "20", "9801", "Click To Unbook"}, kYellow}},
                                    "2",
                                    "9990",
                                    "63010"};
    EXPECT_EQ(Form3View::shown(game), expected);
}

TEST(ShownTest, aNegativeMoneyLeftIsShownWithItsMinusAndNoSeparator)
{
    GameState game;
    // Four digits are needed here, since a thousands separator would then show, as in -1,250.
    game.ledger.moneyleft = -1250;
    EXPECT_EQ(Form3View::shown(game).moneyleft, "-1250");
}

TEST(ShownTest, theCardShowsEachSlotItsMarkedArrowsAndThePickersEntries)
{
    GameState game;
    game.phase = Phase::Card;
    game.card.slot(4, Side::B) = "Gus";
    game.card.slot(7, Side::A) = "8xw";
    game.card.marks[0] = WinnerMark::SideA;
    game.card.marks[3] = WinnerMark::SideB;
    game.card.List1 = {{30, "KLW", 35, 77, 449, true}, {41, "Pilk", 20, 99, 1200, true}};
    game.card.pickerOpen = true;

    Form4View::Shown expected;
    // Every slot is expected empty first, so a booking that lands in a wrong slot fails the
    // comparison.
    for (auto& match : expected.slotTexts)
        match = {std::string(kEmptySlot), std::string(kEmptySlot)};
    // slot(4, Side::B) is index 3, second text; slot(7, Side::A) below is index 6, first text.
    expected.slotTexts[3][1] = "Gus";
    expected.slotTexts[6][0] = "8xw";
    // Marks and lit share the match index, and each lit pair is side A, then side B.
    expected.lit[0] = {true, false};
    expected.lit[3] = {false, true};
    expected.entries = {"KLW (Draw 35 Ability 77)", "Pilk (Draw 20 Ability 99)"};
    expected.pickerOpen = true;
    EXPECT_EQ(Form4View::shown(game), expected);
}

TEST(ShownTest, theResultsShowTheReportWithLineFeedsForItsLineEndsAndTheVerdict)
{
    GameState game;
    game.report.text = "ZARNOW FORUMS CHRISTMAS SPECIAL\r\nAttendance: 1423\r\n\r\nMATCH 1\r\n";
    game.verdictText = "Santa Folbert loved it.";
    // Each carriage return and line feed pair becomes one line feed; the blank line and the last
    // line end stay.
    const Form5View::Shown expected{
        "ZARNOW FORUMS CHRISTMAS SPECIAL\nAttendance: 1423\n\nMATCH 1\n",
        "Santa Folbert loved it."};
    EXPECT_EQ(Form5View::shown(game), expected);
}

// The base is initialised before the members, so a case's braces begin with its name.
struct ResetCase : test::NamedCase<ResetCase> {
    Phase window;
    Phase from;
    ShowReset expected;
};

class ResetTest : public testing::TestWithParam<ResetCase> {};

TEST_P(ResetTest, aWindowResetsOnlyWhatItsComingFromCallsFor)
{
    // Both arguments are of type Phase, so swapping them would still compile: the window being
    // shown comes first, the one left behind second.
    EXPECT_EQ(resetOnShow(GetParam().window, GetParam().from), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Windows, ResetTest,
    testing::Values(
        ResetCase{"hiringFromTheVenues", Phase::Hiring, Phase::VenueChoice, {true, true, false}},
        ResetCase{"hiringBackFromTheCard", Phase::Hiring, Phase::Card, {}},
        ResetCase{"resultsFromTheCard", Phase::Results, Phase::Card, {false, false, true}},
        ResetCase{"cardFromTheHiring", Phase::Card, Phase::Hiring, {}},
        ResetCase{"titleFromTheResults", Phase::Title, Phase::Results, {}}),
    test::CaseName{});
// clang-format on

} // namespace
} // namespace zf
