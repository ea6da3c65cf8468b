// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "game.h"
#include "invariants.h"
#include "named_case.h"
#include "play.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace zf {
namespace {

using test::Stage;

// Three play-throughs with a seeded source, checking every rule after every move.
TEST(BrokenInvariant, isEmptyAfterEveryMoveOfThreePlayThroughs)
{
    GameState game;
    // A fixed seed gives the same rolls on each run, so a failure can be repeated.
    test::SeededRandom random(test::kFixtureSeed);
    test::MessageLog messages;
    std::string step;
    // EXPECT inside the lambda lets the play go on after a broken rule, and the text names the
    // move that broke it.
    const auto check = [&](const std::string& move) {
        step = move;
        EXPECT_EQ(test::brokenInvariant(game), "") << "after " << move;
    };
    // The rules must hold for a game that has just been constructed too, before anything is
    // rolled.
    check("program start");

    // The same game object is carried through all three plays, so anything left over from one play
    // meets the checks of the next.
    for (int play = 0; play < 3; ++play) {
        ASSERT_TRUE(bringItOn(game, random));
        check("bringItOn");
        // The plays use venue rows 1, 3 and 5.
        ASSERT_TRUE(chooseVenue(game, 1 + 2 * play));
        check("chooseVenue");
        // Sorting by fee puts the cheapest fourteen in rows 0 to 13, which keeps the hires within
        // the budget even when the venue takes 40000 of it.
        ASSERT_TRUE(sortRows(game, SortKey::Fee));
        check("sortRows by fee");
        for (int row = 0; row < 14; ++row) {
            ASSERT_EQ(messages.take(toggleHire(game, row)), ToggleOutcome::Hired);
            check("hire " + std::to_string(row));
        }
        // Any row past 13 would do, as rows 0 to 13 hold the hires.
        ASSERT_EQ(messages.take(toggleHire(game, 20)), ToggleOutcome::Refused);
        check("fifteenth hire");
        // Row 3 is still the same performer in both toggles, because no sort comes between them.
        ASSERT_EQ(messages.take(toggleHire(game, 3)), ToggleOutcome::Released);
        check("release");
        ASSERT_EQ(messages.take(toggleHire(game, 3)), ToggleOutcome::Hired);
        check("hire again");
        // Sorted with hires in place, so the flags have to move with their rows for the counters
        // to stay right.
        ASSERT_TRUE(sortRows(game, SortKey::Draw));
        check("sortRows by draw");
        ASSERT_TRUE(messages.take(confirmHires(game)));
        check("confirmHires");
        ASSERT_TRUE(openSlot(game, {5, Side::B}));
        check("openSlot");
        // Entry 7 of the fourteen goes to 5b, which leaves thirteen in the picker.
        ASSERT_TRUE(pickPerformer(game, 7));
        check("pickPerformer");
        ASSERT_TRUE(markWinner(game, 5, Side::B));
        check("markWinner");
        test::book(game, {5, Side::A}, 0);
        check("book 5a");
        // Match 5 has both sides booked and a mark by now, so clearing it has to return two
        // entries and drop the mark.
        ASSERT_TRUE(clearMatch(game, 5));
        check("clearMatch");
        // Leaves a booking on the card, so going back to hiring happens with a match partly
        // filled.
        test::book(game, {7, Side::A}, 2);
        messages.take(askBackToHiring(game));
        check("askBackToHiring");
        ASSERT_TRUE(answerBackToHiring(game, Answer::Yes));
        check("answerBackToHiring");
        // The same fourteen are still hired, so OK is accepted at once and starts a new card with
        // all slots empty.
        ASSERT_TRUE(messages.take(confirmHires(game)));
        check("confirmHires again");
        for (int n = 1; n <= kMatchCount; ++n) {
            for (Side side : {Side::A, Side::B}) {
                // Entry 0 exists each time: the picker shrinks by one with each booking, from
                // fourteen entries before 1a to one before 7b.
                test::book(game, {n, side}, 0);
                check("book " + test::slotCode(n, side));
            }
        }
        // Needs the full card that the loop above has just made.
        ASSERT_TRUE(messages.take(confirmShow(game, random)));
        check("confirmShow");
        // Brings the game back to a state in which bringItOn is accepted, as the next round of the
        // loop asserts.
        ASSERT_TRUE(tryAgain(game));
        check("tryAgain");
    }
}

// One way to break a rule by hand: the state to start from, the change to make, and the words the
// checker must answer with.
struct Corruption : test::NamedCase<Corruption> {
    Stage stage;
    std::function<void(GameState&)> corrupt;
    std::string rule; // part of the text that names the broken rule
};

class BrokenInvariantNamesTheRule : public testing::TestWithParam<Corruption> {};

TEST_P(BrokenInvariantNamesTheRule, whenItIsBrokenByHand)
{
    GameState game = test::reach(GetParam().stage);
    // The fixture must be whole beforehand; otherwise the text found below might come from the
    // stage and not from the corruption.
    ASSERT_EQ(test::brokenInvariant(game), "");

    GetParam().corrupt(game);

    // A part of the text is enough, so the checker may add details such as names or numbers around
    // it.
    EXPECT_THAT(test::brokenInvariant(game), testing::HasSubstr(GetParam().rule));
}

// Returns a reference into the table, valid until the rows are sorted or resized. at() throws for
// an index outside the table.
HireRow& rowNamed(GameState& game, std::string_view name)
{
    return game.ledger.rows.at(static_cast<std::size_t>(test::rowOf(game.ledger.rows, name)));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Corruptions, BrokenInvariantNamesTheRule,
    testing::Values(
        Corruption{"noVenue", Stage::HiringFourteen, [](GameState& g) { g.venue.reset(); },
                   "no venue"},
        Corruption{"rowMissing", Stage::HiringFourteen,
                   [](GameState& g) { g.ledger.rows.pop_back(); }, "one row per performer"},
        Corruption{"rowFeeUnlikeTheRoster", Stage::CardPart,
                   [](GameState& g) { g.ledger.rows.front().wage += 1; }, "differs from the roster"},
        Corruption{"hiredFlagWithoutTheCounters", Stage::CardPart,
                   [](GameState& g) { rowNamed(g, "Voltrax").hired = true; }, "numbooked"},
        Corruption{"numbookedOffByOne", Stage::HiringFourteen,
                   [](GameState& g) { g.ledger.numbooked -= 1; }, "numbooked"},
        Corruption{"fifteenHiredWithTheirCounters", Stage::HiringFourteen,
                   [](GameState& g) {
                       // The flag and all three counters change together, so the sums still agree
                       // and the limit of fourteen is the rule left to catch it.
                       HireRow& row = rowNamed(g, "Voltrax");
                       row.hired = true;
                       g.ledger.numbooked += 1;
                       g.ledger.costing += row.wage;
                       g.ledger.moneyleft -= row.wage;
                   },
                   "more than 14"},
        Corruption{"costingOffByOne", Stage::CardPart, [](GameState& g) { g.ledger.costing += 1; },
                   "costing"},
        Corruption{"moneyleftOffByOne", Stage::HiringBack,
                   [](GameState& g) { g.ledger.moneyleft -= 1; }, "moneyleft"},
        Corruption{"pickerOpenOffTheCard", Stage::HiringBack,
                   [](GameState& g) { g.card.pickerOpen = true; }, "open off the card"},
        Corruption{"cardWithThirteenHired", Stage::CardPart,
                   [](GameState& g) {
                       // The mirror of the fifteenth hire: Gus is released with the counters kept
                       // right, so thirteen hired while on the card is what gets reported, not a
                       // wrong sum.
                       HireRow& row = rowNamed(g, "Gus");
                       row.hired = false;
                       g.ledger.numbooked -= 1;
                       g.ledger.costing -= row.wage;
                       g.ledger.moneyleft += row.wage;
                   },
                   "without 14 hired"},
        Corruption{"unhiredNameOnTheCard", Stage::CardPart,
                   [](GameState& g) { g.card.slot(2, Side::A) = "Voltrax"; }, "not hired"},
        Corruption{"nameInTwoSlots", Stage::CardPart, [](GameState& g) { g.card.slot(2, Side::A) = g.card.slot(1, Side::A); },
                   "two slots"},
        Corruption{"pickerMissingAnEntry", Stage::CardPart,
                   [](GameState& g) { g.card.List1.pop_back(); }, "picker"},
        Corruption{"pickerOutOfNameOrder", Stage::CardPart,
                   [](GameState& g) { std::swap(g.card.List1[0], g.card.List1[1]); }, "name order"},
        Corruption{"pickerOpenOnABookedSlot", Stage::CardPicker,
                   [](GameState& g) { g.card.bookwhich = {1, Side::A}; }, "booked slot"}),
    test::CaseName{});
// clang-format on

} // namespace
} // namespace zf
