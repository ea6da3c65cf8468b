// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "named_case.h"
#include "show_fixture.h"
#include "show_run.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zf {
namespace {

// Checks how a booked card turns into drawing power and a crowd. A case gives a venue, fourteen
// draws and one random fraction; setupWithDraws turns the draws into a card, computeAttendance
// works on the booked game, and the test compares the stored figures, the attendance and the
// report text. Several cases sit at the edges of the attendance bands and venue capacities, where
// a rounding slip or an off-by-one changes the crowd. The averages are compared exactly, so they
// also pin how figures are rounded before they are stored.
constexpr std::array<std::string_view, kSlotCount> kNames = {
    "Osric Pelling", "Drumble2", "Plain QT", "Voltrax",  "Ilvor", "Pilk",  "Smooth Vin",
    "Gus",           "Trundo",   "Poltis",   "Sentinel", "Tavo",  "Brenk", "Yorrick"};

// Just under 1, so a draw lands on the last of its choices: among 1001 values, 0.9999999999 * 1001
// is 1000.9999999, which truncates to 1000.
constexpr double kTop = 0.9999999999;

// Every performer's ability is 119 minus the draw, so the two averages move apart.
test::ShowSetup setupWithDraws(int venueRow, const std::array<int, kSlotCount>& draws)
{
    test::ShowSetup setup{venueRow, {}, {}};
    for (std::size_t i = 0; i < kSlotCount; ++i)
        setup.card[i] = {kNames[i], draws[i], 119 - draws[i]};
    return setup;
}

constexpr std::array<int, kSlotCount> uniform(int draw)
{
    std::array<int, kSlotCount> draws{};
    draws.fill(draw);
    return draws;
}

struct AttendanceCase : test::NamedCase<AttendanceCase> {
    int venueRow;
    std::array<int, kSlotCount> draws; // match 7 is the last pair
    // Fraction for the attendance draw. 9.5 / 11 aims at the middle of a step: over the 11 values
    // 20 to 30 it gives step 9, hence 29, well away from either edge.
    double r;
    double avedraw;
    double aveability;
    double maineventdraw;
    double maineventability;
    // 0.7 * avedraw + 0.3 * maineventdraw; for draws that sum to 1000 this is 50 + 25.65 = 75.65.
    double drawpower;
    int attendance;
    // Carries " (Sell-Out)" when the crowd equals the capacity, whether the cap cut it down or the
    // draw hit it exactly.
    std::string reportText;
};

class Attendance : public ::testing::TestWithParam<AttendanceCase> {};

TEST_P(Attendance, theStoredDrawingPowerPicksTheBandAndTheCapacityCapsTheCrowd)
{
    const AttendanceCase& c = GetParam();
    GameState game = test::bookedGame(setupWithDraws(c.venueRow, c.draws));
    test::ScriptedRandom random{c.r};

    computeAttendance(game, random);

    // 1000 / 14 as a full double is 71.42857142857143, so the literal 71.4285714285714 matches
    // only a figure rounded to 15 significant digits.
    EXPECT_EQ(game.figures.avedraw, c.avedraw);
    EXPECT_EQ(game.figures.aveability, c.aveability);
    EXPECT_EQ(game.figures.maineventdraw, c.maineventdraw);
    EXPECT_EQ(game.figures.maineventability, c.maineventability);
    EXPECT_EQ(game.figures.drawpower, c.drawpower);
    EXPECT_EQ(game.figures.attendance, c.attendance);
    EXPECT_EQ(game.report.text, c.reportText);
    // Attendance takes exactly one draw, even where the capacity makes its value irrelevant.
    EXPECT_EQ(random.remaining(), 0u);
}

// Draw sum 1000, match 7 draws 80 and 91; abilities sum 666 and 39 + 28.
constexpr std::array<int, kSlotCount> kSum1000 = {70, 69, 69, 69, 69, 69, 69,
                                                  69, 69, 69, 69, 69, 80, 91};
// avedraw 24 and maineventdraw 44: 0.7 * 24 + 0.3 * 44 is 29.999999999999996 unstored.
constexpr std::array<int, kSlotCount> kPower30 = {21, 21, 21, 21, 21, 21, 21,
                                                  21, 20, 20, 20, 20, 44, 44};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Attendance,
    ::testing::Values(
        AttendanceCase{"ArenaSellOutFromTheLowestDraw", 4, kSum1000, 0.0, 71.4285714285714,
                       47.5714285714286, 85.5, 33.5, 75.65, 1500, "1500 (Sell-Out)"},
        AttendanceCase{"ArenaSellOutFromTheHighestDraw", 4, kSum1000, kTop, 71.4285714285714,
                       47.5714285714286, 85.5, 33.5, 75.65, 1500, "1500 (Sell-Out)"},
        AttendanceCase{"PowerStoredAs30LowestOfItsBand", 5, kPower30, 0.0, 24, 95, 44, 75, 30,
                       40, "40"},
        AttendanceCase{"PowerStoredAs30HighestOfItsBand", 5, kPower30, kTop, 24, 95, 44, 75,
                       30, 50, "50"},
        AttendanceCase{"MatchSevenCountsTwiceLowest", 5, uniform(50), 0.0, 50, 69, 50, 69, 50,
                       300, "300"},
        AttendanceCase{"MatchSevenCountsTwiceHighest", 5, uniform(50), kTop, 50, 69, 50, 69,
                       50, 400, "400"},
        AttendanceCase{"TumbrillsHouseIsAlwaysFull", 1, uniform(50), 0.0, 50, 69, 50, 69, 50,
                       10, "10 (Sell-Out)"},
        AttendanceCase{"BackGardenFullWithoutTheCap", 2, uniform(22), kTop, 22, 97, 22, 97, 22,
                       30, "30 (Sell-Out)"},
        AttendanceCase{"BackGardenOneShortOfFull", 2, uniform(22), 9.5 / 11, 22, 97, 22, 97,
                       22, 29, "29"},
        AttendanceCase{"DomeTopBandLowestIsASellOut", 5, uniform(90), 0.0, 90, 29, 90, 29, 90,
                       5000, "5000 (Sell-Out)"},
        AttendanceCase{"DomeTopBandHighestIsCapped", 5, uniform(90), kTop, 90, 29, 90, 29, 90,
                       5000, "5000 (Sell-Out)"},
        AttendanceCase{"DomeSecondBandOneShortOfFull", 5, uniform(82), 999.5 / 1001, 82, 37, 82,
                       37, 82, 4999, "4999"},
        AttendanceCase{"DomeSecondBandExactlyFull", 5, uniform(82), kTop, 82, 37, 82, 37, 82,
                       5000, "5000 (Sell-Out)"}),
    test::CaseName{});
// clang-format on

} // namespace
} // namespace zf
