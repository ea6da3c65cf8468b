// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "game.h"
#include "hire_ledger.h"
#include "named_case.h"
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zf {
namespace {

using Fees = std::vector<std::pair<std::string_view, int>>;

// The known roll with some fees set by hand, then the venue of row.
GameState hiringAt(int row, const Fees& fees)
{
    // Fees are written to the roster before the venue is chosen, because the rows of the hire
    // table carry a wage of their own that has to agree with the roster's.
    GameState game;
    test::rollKnown(game);
    for (const auto& [name, fee] : fees) {
        // An unknown name fails the check but does not stop the function. The negative index then
        // becomes a huge size_t and at() throws, so a misspelt name cannot write a fee elsewhere.
        const int i = game.roster.indexOf(name);
        EXPECT_GE(i, 0) << name;
        game.roster.wages.at(static_cast<std::size_t>(i)) = fee;
    }
    // EXPECT rather than ASSERT, since googletest's ASSERT macros return without a value and so
    // cannot stand in a function that returns a GameState.
    EXPECT_TRUE(chooseVenue(game, row));
    return game;
}

TEST(ToggleHire, movesTheCountersByEachHireAndRelease)
{
    // Venue row 1 costs 50 of the 85000 budget. The three fees make 500 + 1200 + 900 = 2600, which
    // leaves 82350.
    GameState game = hiringAt(1, {{"Pilk", 500}, {"Gus", 1200}, {"Brenk", 900}});
    test::hire(game, {"Pilk", "Gus", "Brenk"});
    EXPECT_EQ(game.ledger.numbooked, 3);
    EXPECT_EQ(game.ledger.costing, 2600);
    EXPECT_EQ(game.ledger.moneyleft, 85000 - 50 - 2600);

    test::MessageLog messages;
    // The index is used again after the toggle, so the test also relies on a release leaving the
    // rows where they stand.
    const int gus = test::rowOf(game.ledger.rows, "Gus");
    EXPECT_EQ(messages.take(toggleHire(game, gus)), ToggleOutcome::Released);

    EXPECT_FALSE(game.ledger.rows[static_cast<std::size_t>(gus)].hired);
    EXPECT_EQ(game.ledger.numbooked, 2);
    // Releasing Gus takes back his 1200: 2600 - 1200 = 1400, and the money left rises from 82350
    // to 83550.
    EXPECT_EQ(game.ledger.costing, 1400);
    EXPECT_EQ(game.ledger.moneyleft, 85000 - 50 - 1400);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ToggleHire, refusesAFifteenthHireWithItsMessageAndChangesNothing)
{
    GameState game = test::reach(test::Stage::HiringFourteen);
    // A copy of the whole state, so the comparison below covers the rows, counters, phase and card
    // at once, not just the fields a hire would touch.
    const GameState before = game;
    test::MessageLog messages;

    // Voltrax is not among the fourteen. A performer already hired would be released here instead
    // of refused.
    EXPECT_EQ(messages.take(toggleHire(game, test::rowOf(game.ledger.rows, "Voltrax"))),
              ToggleOutcome::Refused);

    EXPECT_EQ(game, before);
    // ASSERT, because the next lines read shown[0], which must not be touched when the log is
    // empty.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "You have already chosen 14 members!");
    EXPECT_EQ(messages.shown[0].buttons, Buttons::Ok);
}

TEST(ToggleHire, releasesOneOfFourteenWithoutAMessage)
{
    GameState game = test::reach(test::Stage::HiringFourteen);
    const int row = test::rowOf(game.ledger.rows, "Gus");
    // The fee and the total are read before the toggle, so the expected result follows from the
    // fixture's own numbers instead of fixed ones.
    const int fee = game.ledger.rows[static_cast<std::size_t>(row)].wage;
    const int costing = game.ledger.costing;
    test::MessageLog messages;

    // The limit of fourteen holds for new hires; a click on a hired row must still get through
    // when the count is full.
    EXPECT_EQ(messages.take(toggleHire(game, row)), ToggleOutcome::Released);

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(game.ledger.rows[static_cast<std::size_t>(row)].hired);
    EXPECT_EQ(game.ledger.numbooked, 13);
    EXPECT_EQ(game.ledger.costing, costing - fee);
}

// A hire is never refused for want of money here. The budget is judged later, by confirmHires, and
// until then the money left may go below zero.
TEST(ToggleHire, hiresPastTheBudgetAndShowsTheMoneyLeftBelowZero)
{
    Fees fees;
    for (std::string_view name : test::kFourteen)
        fees.emplace_back(name, 9801);
    // Venue row 5 costs 40000, which leaves 45000. Fourteen fees of 9801 make 137214, so the money
    // left ends at -92214.
    GameState game = hiringAt(5, fees);
    test::hireFourteen(game);

    EXPECT_EQ(game.ledger.numbooked, 14);
    EXPECT_EQ(game.ledger.costing, 14 * 9801);
    EXPECT_EQ(game.ledger.moneyleft, 85000 - 40000 - 14 * 9801);

    test::MessageLog messages;
    // A release must work while the money is below zero, as it is the player's way back into the
    // budget. One fee returned gives -92214 + 9801 = -82413.
    EXPECT_EQ(messages.take(toggleHire(game, test::rowOf(game.ledger.rows, "Pilk"))),
              ToggleOutcome::Released);
    EXPECT_EQ(game.ledger.moneyleft, 85000 - 40000 - 13 * 9801);
}

// The first value of each initializer goes to the NamedCase base and names the case; the fields
// below follow in their order of declaration.
struct HireCheckCase : test::NamedCase<HireCheckCase> {
    int hired;                // the first this many of the fourteen
    int fee;                  // each one's fee but the last's
    int lastFee;              // the last one's fee
    int moneyleft;            // at the Dome, which leaves 45000 for fees
    std::string_view message; // empty when accepted
};

class ConfirmHires : public testing::TestWithParam<HireCheckCase> {};

// The count has to be checked first: thirteen at 4000 cost 52000, which is 7000 over, yet the
// player must hear about the missing performer and not about the money.
TEST_P(ConfirmHires, checksTheCountBeforeTheMoney)
{
    const HireCheckCase& c = GetParam();
    Fees fees;
    std::vector<std::string_view> names;
    for (int i = 0; i < c.hired; ++i) {
        names.push_back(test::kFourteen[static_cast<std::size_t>(i)]);
        // The last performer's own fee lets a case land on an exact sum: 13 * 3000 + 6000 = 45000
        // leaves 0, and 6001 leaves -1.
        fees.emplace_back(names.back(), i + 1 == c.hired ? c.lastFee : c.fee);
    }
    GameState game = hiringAt(5, fees);
    test::hire(game, names);
    // Proves that the setup gives the sum the case was written for before the outcome is judged.
    // With a wrong sum, a boundary case could pass for the wrong reason.
    ASSERT_EQ(game.ledger.moneyleft, c.moneyleft);
    // Taken after the hires, so a refusal is compared with the state the player had when pressing
    // OK.
    const GameState before = game;
    test::MessageLog messages;

    const bool accepted = messages.take(confirmHires(game));

    // An empty message marks the accepted case. Zero money left still passes, so the limit is "not
    // below zero".
    if (c.message.empty()) {
        EXPECT_TRUE(accepted);
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(game.phase, Phase::Card);
        EXPECT_EQ(game.ledger.numbooked, 14) << "acceptance keeps the hires";
        EXPECT_EQ(game.ledger.moneyleft, c.moneyleft);
    } else {
        // A refusal shows one message and leaves the state as it was, including the phase, so the
        // player can go on hiring from the same table.
        EXPECT_FALSE(accepted);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(messages.shown[0].buttons, Buttons::Ok);
        EXPECT_EQ(game, before);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConfirmHires,
    testing::Values(
        HireCheckCase{"nobodyHired", 0, 0, 0, 45000, "You need 14 people for for the show!"},
        HireCheckCase{"thirteenWithinBudget", 13, 100, 100, 45000 - 1300,
                      "You need 14 people for for the show!"},
        HireCheckCase{"thirteenOverBudgetHearAboutTheCount", 13, 4000, 4000, 45000 - 52000,
                      "You need 14 people for for the show!"},
        HireCheckCase{"fourteenLeavingExactlyNothingPass", 14, 3000, 6000, 0, ""},
        HireCheckCase{"fourteenOneDollarOverHearAboutTheMoney", 14, 3000, 6001, -1,
                      "You can't afford all these people!"}),
    test::CaseName{});
// clang-format on

} // namespace
} // namespace zf

namespace zf {
// Googletest finds PrintTo by argument-dependent lookup, which searches the type's own namespace
// and does not look into an unnamed one inside it. That is why this one stands outside the unnamed
// namespace.
void PrintTo(SortKey key, std::ostream* out)
{
    *out << kSortKeyNames.at(static_cast<std::size_t>(key));
}

namespace {

// A sort of the known roll with Pilk's fee 900 and Gus's 1200: the column it orders by (none
// for Name) and the rows that must come first and last.
struct SortCase {
    // Used as an index into kSortKeyNames as well, so the names there must stand in the order of
    // the enumerators.
    SortKey key;
    // A pointer to member lets one test body read whichever column the case is about.
    int HireRow::*column;
    std::string_view first;
    std::string_view last;
};

// Prints the key's name in failure messages; without it googletest would fall back to dumping the
// bytes of the struct.
void PrintTo(const SortCase& c, std::ostream* out)
{
    *out << kSortKeyNames.at(static_cast<std::size_t>(c.key));
}

class SortRows : public testing::TestWithParam<SortCase> {};

TEST_P(SortRows, ordersWholeRowsAscendingWithEqualKeysInNameOrderAndKeepsTheCounters)
{
    const SortKey key = GetParam().key;
    // With no column every key is 0, so each neighbouring pair counts as a tie and the name
    // comparison below checks the whole order.
    const auto keyOf = [column = GetParam().column](const HireRow& row) {
        return column ? row.*column : 0;
    };
    GameState game = hiringAt(1, {{"Pilk", 900}, {"Gus", 1200}});
    test::hire(game, {"Gus", "zim42", "8xw", "Tavo", "Pilk"});
    // Otherwise the Name case could pass with a sort that does nothing, since the table starts out
    // in name order.
    ASSERT_TRUE(sortRows(game, SortKey::Fee)); // start from an order other than by name
    std::vector<std::string> hired = test::hiredNames(game.ledger);
    // Sorted here and again after the sort under test, so the comparison is about who is hired and
    // not about where their rows stand.
    std::sort(hired.begin(), hired.end());
    const int numbooked = game.ledger.numbooked;
    const int costing = game.ledger.costing;
    const int moneyleft = game.ledger.moneyleft;

    ASSERT_TRUE(sortRows(game, key));

    const std::vector<HireRow>& rows = game.ledger.rows;
    // Must hold before front() and back() are read, which is undefined on an empty vector.
    ASSERT_EQ(rows.size(), 69u);
    EXPECT_EQ(rows.front().name, GetParam().first);
    EXPECT_EQ(rows.back().name, GetParam().last);
    int ties = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // performer is the row's index into the roster. Comparing each column with the roster at
        // that index shows that rows moved as a whole; a sort that moved one column alone would
        // fail here.
        const auto p = static_cast<std::size_t>(rows[i].performer);
        EXPECT_EQ(rows[i].name, game.roster.names.at(p));
        EXPECT_EQ(rows[i].drawval, game.roster.drawval.at(p));
        EXPECT_EQ(rows[i].ability, game.roster.ability.at(p));
        EXPECT_EQ(rows[i].wage, game.roster.wages.at(p));
        if (i == 0)
            continue;
        const int previous = keyOf(rows[i - 1]);
        const int current = keyOf(rows[i]);
        EXPECT_LE(previous, current) << rows[i - 1].name << " before " << rows[i].name;
        if (previous == current) {
            // Counted so that the test can tell whether equal keys were met at all; without ties
            // the name rule would go unchecked.
            ++ties;
            // Strictly less, so the names of the known roll must differ by more than case.
            EXPECT_LT(test::lowered(rows[i - 1].name), test::lowered(rows[i].name));
        }
    }
    // By name all 68 neighbouring pairs tie. For ability and fee no tie is demanded.
    if (key == SortKey::Name || key == SortKey::Draw) {
        EXPECT_GT(ties, 0) << "the known roll has equal draws, so equal keys were met";
    }

    std::vector<std::string> hiredAfter = test::hiredNames(game.ledger);
    std::sort(hiredAfter.begin(), hiredAfter.end());
    EXPECT_EQ(hiredAfter, hired) << "the hired flags travel with their rows";
    EXPECT_EQ(game.ledger.numbooked, numbooked);
    EXPECT_EQ(game.ledger.costing, costing);
    EXPECT_EQ(game.ledger.moneyleft, moneyleft);
}

// Draws repeat every 40 performers: KLW (40) and Osric Pelling (0) tie at 20 and stand in
// name order. Osric Pelling's 20 and 20 cost the least fee, 66.
// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryKey, SortRows,
                         testing::Values(
                             SortCase{SortKey::Name, nullptr, ".mirage", "zzzstone"},
                             SortCase{SortKey::Draw, &HireRow::drawval, "KLW", "Ned Harrowgate"},
                             SortCase{SortKey::Ability, &HireRow::ability, "Osric Pelling",
                                      ".mirage"},
                             SortCase{SortKey::Fee, &HireRow::wage, "Osric Pelling", "Gus"}),
                         [](const testing::TestParamInfo<SortCase>& info) {
                             // The key's name becomes part of the test's name, so it has to be
                             // unique and free of spaces and punctuation.
                             return std::string(
                                 kSortKeyNames.at(static_cast<std::size_t>(info.param.key)));
                         });
// clang-format on

TEST(SortRows, byFeeComparesNumbersSoNineHundredComesBeforeTwelveHundredAndTheHighestIsLast)
{
    // Compared as text, "1200" would come before "900" because '1' is less than '9'; as numbers
    // 900 comes first.
    GameState game = hiringAt(1, {{"Pilk", 900}, {"Gus", 1200}, {"Brenk", 9801}});
    ASSERT_TRUE(sortRows(game, SortKey::Fee));
    EXPECT_LT(test::rowOf(game.ledger.rows, "Pilk"), test::rowOf(game.ledger.rows, "Gus"));
    // Holds as long as no other fee in the known roll reaches 9801, since an equal fee would be
    // placed by name.
    EXPECT_EQ(game.ledger.rows.back().name, "Brenk");
}

TEST(Setupgrid, listsTheTableInNameOrderIgnoringCase)
{
    // No sort is called here, so the order checked is the one the table has when hiring begins.
    GameState game = hiringAt(1, {});
    const std::vector<HireRow>& rows = game.ledger.rows;
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LT(test::lowered(rows[i - 1].name), test::lowered(rows[i].name));
    // The second letters a, k and r decide these three. With case counted, "Brenk" would come
    // before "bkz_rules", as ASCII puts capitals ahead of small letters.
    const int barnes = test::rowOf(game.ledger.rows, "BarnesTull");
    const int bkz = test::rowOf(game.ledger.rows, "bkz_rules");
    const int brenk = test::rowOf(game.ledger.rows, "Brenk");
    EXPECT_LT(barnes, bkz);
    EXPECT_LT(bkz, brenk);
}

// before is what nameBefore(a, b) must return for the pair in this order.
struct NameCase {
    std::string_view a;
    std::string_view b;
    bool before;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << '"' << c.a << "\" before \"" << c.b << "\": " << c.before;
}

class NameBefore : public testing::TestWithParam<NameCase> {};

// Several pairs also stand swapped and must then give false. A name is not before itself either,
// which std::sort requires of its comparison.
TEST_P(NameBefore, readsNamesAsAPlayerWouldIgnoringCase)
{
    const NameCase c = GetParam();
    EXPECT_EQ(nameBefore(c.a, c.b), c.before) << c.a << " before " << c.b;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pairs, NameBefore,
    testing::Values(NameCase{"BarnesTull", "bkz_rules", true},
                    NameCase{"bkz_rules", "Brenk", true}, NameCase{"bkz_rules", "BarnesTull", false},
                    NameCase{"Brenk", "bkz_rules", false},
                    NameCase{"gardengrappler", "Gus", true},
                    NameCase{"Gus", "gardengrappler", false},
                    NameCase{"Da Tank", "dukeofcorfu", true}, NameCase{".mirage", "8xw", true},
                    NameCase{"zim42", "zzzstone", true}, NameCase{"Gus", "Gus", false}));
// clang-format on

std::vector<std::string> namesOf(const std::vector<HireRow>& rows)
{
    std::vector<std::string> names;
    for (const HireRow& row : rows)
        names.push_back(row.name);
    return names;
}

// Locales whose case folding of 'I' is not ASCII's: dotless i in Turkish.
class NameOrderUnderLocale : public testing::TestWithParam<const char*> {};

TEST_P(NameOrderUnderLocale, isTheAsciiCaseBlindOrderInTheTableAndThePicker)
{
    // Worked out under the "C" locale the tests start in, before the player's is set.
    std::vector<std::string> expected(test::rosterNames().begin(), test::rosterNames().end());
    // The expected order comes from test::lowered and not from nameBefore, so a fault in the code
    // under test cannot hide in the expectation.
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return test::lowered(a) < test::lowered(b);
    });
    // The object stays in scope to the end of the test, so building the table, hiring and filling
    // the picker all run under this locale.
    const test::CLocale locale(GetParam());
    // A missing locale fails the test instead of skipping it, so both Turkish locales must be
    // installed where the tests run.
    ASSERT_TRUE(locale.set()) << "locale " << GetParam() << " is not installed";

    GameState game = hiringAt(1, {});
    EXPECT_EQ(namesOf(game.ledger.rows), expected);

    // "Ilvor" starts with the letter in question and belongs between the H names and "KLW". If 'I'
    // were not folded to a plain i, it would land elsewhere.
    const std::vector<std::string_view> fourteen = {
        "Ilvor",    "Halloran42", "HereGoesTheBank", "KLW",
        "Grifffon", "Gus",        "Harrower",        "g34rb0x",
        "Tavo",     "Trundo",     "tobyisace",       "tha duke of da disco",
        "QMR",      "Pilk"};
    test::hire(game, fourteen);
    test::MessageLog messages;
    // Acceptance needs the known fees of these fourteen to fit into the 84950 that venue row 1
    // leaves.
    ASSERT_TRUE(messages.take(confirmHires(game)));
    std::vector<std::string> hiredExpected;
    // copy_if keeps the order of its source, so the fourteen come out already in the expected name
    // order.
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(hiredExpected),
                 [&](const std::string& name) {
                     return std::find(fourteen.begin(), fourteen.end(), name) != fourteen.end();
                 });
    EXPECT_EQ(namesOf(game.card.List1), hiredExpected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Turkish, NameOrderUnderLocale,
                         testing::Values("tr_TR.UTF-8", "tr_TR.ISO-8859-9"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Locale names contain dots and hyphens, which test names may not.
                             // The choice goes by position, so a third locale would need a name of
                             // its own here, as duplicates are rejected.
                             return info.index == 0 ? std::string("Utf8")
                                                    : std::string("Iso8859_9");
                         });
// clang-format on

TEST(HiredInNameOrder, returnsTheHiredByNameAndLeavesTheTableSortedByName)
{
    GameState game = test::reach(test::Stage::HiringFourteen);
    // Puts the table out of name order, so the order of the result must come from the call itself.
    ASSERT_TRUE(sortRows(game, SortKey::Fee));

    std::vector<std::string> names;
    for (const HireRow& row : game.ledger.hiredInNameOrder())
        names.push_back(row.name);

    EXPECT_EQ(names,
              std::vector<std::string>(test::kFourteenInNameOrder.begin(),
                                       test::kFourteenInNameOrder.end()));
    // The call also reorders the table it reads from: after the sort by fee these two would not
    // stand first and last.
    EXPECT_EQ(game.ledger.rows.front().name, ".mirage");
    EXPECT_EQ(game.ledger.rows.back().name, "zzzstone");
}

} // namespace
} // namespace zf
