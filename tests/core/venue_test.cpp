// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "game.h"
#include "play.h"

#include <gtest/gtest.h>

#include <string>

namespace zf {
namespace {

// Checks what chooseVenue leaves in the game: the venue of the chosen row, the hiring phase, and a
// ledger without hires whose money left is 85,000 less the hire cost. One suite chooses once for
// each row, one test adds fourteen hires and balances the budget, and the last suite hires, goes
// back and chooses again. Each test rolls a known roster before its first choice.
struct VenueCase {
    int row;
    std::string_view venuename;
    int capacity;
    int hirecost;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of VenueCase; a
// failure then shows the row and venue.
void PrintTo(const VenueCase& c, std::ostream* out)
{
    *out << "row " << c.row << ", " << c.venuename;
}

class ChooseVenue : public testing::TestWithParam<VenueCase> {};

TEST_P(ChooseVenue, storesTheRowsVenueAndOpensAnEmptyHiringTableOnTheBudgetLessTheHireCost)
{
    const VenueCase c = GetParam();
    GameState game;
    test::rollKnown(game);

    ASSERT_TRUE(chooseVenue(game, c.row));

    // Stops the test before the optional is dereferenced below.
    ASSERT_TRUE(game.venue.has_value());
    EXPECT_EQ(game.venue->venuename, c.venuename);
    EXPECT_EQ(game.venue->capacity, c.capacity);
    EXPECT_EQ(game.venue->hirecost, c.hirecost);
    EXPECT_EQ(game.phase, Phase::Hiring);
    EXPECT_EQ(game.ledger.rows.size(), 69u);
    EXPECT_TRUE(test::hiredNames(game.ledger).empty());
    EXPECT_EQ(game.ledger.numbooked, 0);
    EXPECT_EQ(game.ledger.costing, 0);
    // Row 3 costs 4000, so 81000 must be left.
    EXPECT_EQ(game.ledger.moneyleft, 85000 - c.hirecost);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, ChooseVenue,
    testing::Values(VenueCase{1, "Tumbrill's House", 10, 50},
                    VenueCase{2, "Vexa's Back Garden", 30, 150},
                    VenueCase{3, "Tesco's Car Park", 500, 4000},
                    VenueCase{4, "The Zarnow Arena", 1500, 12000},
                    VenueCase{5, "The Zarnow Dome", 5000, 40000}),
    [](const testing::TestParamInfo<VenueCase>& info) {
        // Test names take only letters, digits and underscores, so the row is used and not the
        // venue's name, which has spaces and apostrophes.
        return "row" + std::to_string(info.param.row);
    });
// clang-format on

// Whatever the venue, what it costs, what the hires cost and the money left add up to 85,000.
TEST(Budget, isEightyFiveThousandWhateverTheVenue)
{
    for (int row = 1; row <= kVenueCount; ++row) {
        GameState game;
        test::rollKnown(game);
        ASSERT_TRUE(chooseVenue(game, row));
        test::hireFourteen(game);
        const HireLedger& ledger = game.ledger;
        // Without this, a ledger that charged nothing for the hires would still add up.
        EXPECT_GT(ledger.costing, 0);
        EXPECT_EQ(venueOfRow(row).hirecost + ledger.costing + ledger.moneyleft, 85000)
            << "row " << row;
    }
}

// Choosing the same row twice matters as much as changing it: the ledger must start afresh even
// when the venue stays the same.
struct AgainCase {
    int first;
    int second;
};

void PrintTo(const AgainCase& c, std::ostream* out)
{
    *out << "row " << c.first << " then row " << c.second;
}

class ChooseVenueAgain : public testing::TestWithParam<AgainCase> {};

TEST_P(ChooseVenueAgain, afterTheHiringBackDropsEveryHireAndRestartsTheCounters)
{
    GameState game;
    test::rollKnown(game);
    ASSERT_TRUE(chooseVenue(game, GetParam().first));
    test::hireFourteen(game);
    // Takes the rows out of name order, so that the check of the first and last names below can
    // show the order was restored.
    ASSERT_TRUE(sortRows(game, SortKey::Fee));
    ASSERT_TRUE(backToVenues(game));
    // With all 14 hires still here, the empty table further down can only come from the second
    // choice.
    EXPECT_EQ(test::hiredNames(game.ledger).size(), 14u) << "going back alone keeps the hires";

    ASSERT_TRUE(chooseVenue(game, GetParam().second));

    const int hirecost = venueOfRow(GetParam().second).hirecost;
    EXPECT_EQ(game.venue->venuename, venueOfRow(GetParam().second).venuename);
    EXPECT_TRUE(test::hiredNames(game.ledger).empty());
    EXPECT_EQ(game.ledger.numbooked, 0);
    EXPECT_EQ(game.ledger.costing, 0);
    // For row 4 then row 3 this is 81000: the first venue's 12000 is given back, along with the
    // fees.
    EXPECT_EQ(game.ledger.moneyleft, 85000 - hirecost);
    EXPECT_EQ(game.ledger.rows.front().name, ".mirage") << "the rows are back in name order";
    EXPECT_EQ(game.ledger.rows.back().name, "zzzstone");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Venues, ChooseVenueAgain,
                         testing::Values(AgainCase{5, 5}, AgainCase{1, 1}, AgainCase{4, 3}),
                         [](const testing::TestParamInfo<AgainCase>& info) {
                             return "row" + std::to_string(info.param.first) + "ThenRow"
                                 + std::to_string(info.param.second);
                         });
// clang-format on

} // namespace
} // namespace zf
