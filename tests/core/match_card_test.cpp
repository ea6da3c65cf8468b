// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "game.h"
#include "match_card.h"
#include "named_case.h"
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zf {
namespace {

// The fourteen hired, the table last sorted by fee, and "OK" accepted.
GameState freshCard()
{
    GameState game = test::reach(test::Stage::HiringFourteen);
    // Sorted by fee first, so the name order of the picker has to be the work of confirmHires and
    // not a leftover of the table.
    EXPECT_TRUE(sortRows(game, SortKey::Fee));
    test::MessageLog messages;
    // EXPECT, as the function returns a value and ASSERT could not be used in it.
    EXPECT_TRUE(messages.take(confirmHires(game)));
    return game;
}

std::string entryOf(const GameState& game, std::string_view name)
{
    // The numbers come from the roster and not from the picker's rows, so a row with wrong values
    // shows up as a difference in text.
    const auto i = static_cast<std::size_t>(game.roster.indexOf(name));
    return std::string(name) + " (Draw " + std::to_string(game.roster.drawval.at(i)) + " Ability "
        + std::to_string(game.roster.ability.at(i)) + ")";
}

std::vector<std::string> entriesOf(const GameState& game,
                                   const std::vector<std::string_view>& names)
{
    // Keeps the order of the names given, so the caller decides which order the picker is held to.
    std::vector<std::string> entries;
    for (std::string_view name : names)
        entries.push_back(entryOf(game, name));
    return entries;
}

// The picker's entries as the window shows them.
std::vector<std::string> shown(const MatchCard& card)
{
    // Goes through pickerEntry, the code under test, while entryOf builds the expected text on its
    // own.
    std::vector<std::string> entries;
    for (const HireRow& row : card.List1)
        entries.push_back(pickerEntry(row));
    return entries;
}

std::vector<std::string_view> inNameOrder()
{
    // A fresh vector each time, so a test can erase names from its copy.
    return {test::kFourteenInNameOrder.begin(), test::kFourteenInNameOrder.end()};
}

TEST(NewCard, fillsThePickerWithTheFourteenInNameOrderAndEmptiesEverySlotAndMark)
{
    const GameState game = freshCard();

    EXPECT_EQ(shown(game.card), entriesOf(game, inNameOrder()));
    // Written out in full to pin the format itself; the comparison above would not notice if both
    // builders changed alike.
    EXPECT_EQ(shown(game.card).at(4), "Brenk (Draw 35 Ability 85)");
    for (int n = 1; n <= kMatchCount; ++n) {
        // The literal is spelled out here, so a change to the placeholder's wording fails this
        // test.
        EXPECT_EQ(game.card.slot(n, Side::A), "< Click To Book >");
        EXPECT_EQ(game.card.slot(n, Side::B), "< Click To Book >");
        EXPECT_EQ(game.card.mark(n), WinnerMark::None);
    }
    EXPECT_FALSE(game.card.pickerOpen);
    EXPECT_FALSE(game.card.isComplete());
    EXPECT_EQ(game.ledger.rows.front().name, ".mirage") << "the table is back in name order";
}

TEST(PickPerformer, booksTheEntrysNameIntoTheOpenSlotAndTakesTheEntryOut)
{
    GameState game = freshCard();

    ASSERT_TRUE(openSlot(game, {3, Side::B}));
    EXPECT_TRUE(game.card.pickerOpen);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(game.card.bookwhich, (SlotRef{3, Side::B}));
    // Entry 4, counted from 0, is "Brenk" in name order.
    ASSERT_TRUE(pickPerformer(game, 4));

    EXPECT_EQ(game.card.slot(3, Side::B), "Brenk");
    EXPECT_FALSE(game.card.pickerOpen);
    std::vector<std::string_view> rest = inNameOrder();
    // The same position is removed from the expected names, so the other thirteen must stay and
    // keep their order.
    rest.erase(rest.begin() + 4);
    EXPECT_EQ(shown(game.card), entriesOf(game, rest));
    EXPECT_TRUE(game.card.isBooked("Brenk"));
}

TEST(PickPerformer, fourteenBookingsEmptyThePickerAndCompleteTheCard)
{
    GameState game = freshCard();
    std::vector<std::string> booked;
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            // Asked before each booking, so the card must count as incomplete with anything from
            // no names to thirteen on it.
            EXPECT_FALSE(game.card.isComplete());
            // Takes the last entry each time, so the index runs from 13 down to 0 and tests the
            // upper end of the list at each length.
            const auto last = static_cast<int>(game.card.List1.size()) - 1;
            test::book(game, {n, side}, last);
            booked.push_back(game.card.slot(n, side));
        }
    }

    EXPECT_TRUE(game.card.List1.empty());
    EXPECT_TRUE(game.card.isComplete());
    // Both lists are sorted because the bookings were made from the end of the picker, while
    // kFourteen has an order of its own.
    std::sort(booked.begin(), booked.end());
    std::vector<std::string> fourteen(test::kFourteen.begin(), test::kFourteen.end());
    std::sort(fourteen.begin(), fourteen.end());
    EXPECT_EQ(booked, fourteen) << "each hired performer stands on the card exactly once";
    for (int n = 1; n <= kMatchCount; ++n) {
        // Booked slots do not open again, so a full card offers no way to replace a name without
        // clearing its match.
        EXPECT_FALSE(openSlot(game, {n, Side::A}));
        EXPECT_FALSE(openSlot(game, {n, Side::B}));
    }
    EXPECT_FALSE(game.card.pickerOpen);
}

// A click that must be turned down: the function returns false and the whole state stays equal to
// the copy taken before.
struct IgnoredClick : test::NamedCase<IgnoredClick> {
    bool pickerOpen; // the picker is open for slot 2a before the click
    std::function<bool(GameState&)> click;
};

class IgnoredCardClick : public testing::TestWithParam<IgnoredClick> {};

// On a card with match 1 booked and match 2 marked.
TEST_P(IgnoredCardClick, changesNothing)
{
    // With match 1 booked the picker holds 14 - 2 = 12 entries, numbered 0 to 11, so the case that
    // picks 12 is the first index past the end.
    GameState game =
        test::reach(GetParam().pickerOpen ? test::Stage::CardPicker : test::Stage::CardPart);
    const GameState before = game;

    EXPECT_FALSE(GetParam().click(game));

    EXPECT_EQ(game, before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Clicks, IgnoredCardClick,
    testing::Values(
        IgnoredClick{"openSlotOnABookedSlot", false, [](GameState& g) { return openSlot(g, {1, Side::A}); }},
        IgnoredClick{"openSlotOfAnUnknownMatch", false, [](GameState& g) { return openSlot(g, {8, Side::A}); }},
        IgnoredClick{"pickPerformerBeforeTheList", true,
                     [](GameState& g) { return pickPerformer(g, -1); }},
        IgnoredClick{"pickPerformerPastTheList", true,
                     [](GameState& g) { return pickPerformer(g, 12); }},
        IgnoredClick{"markWinnerOfMatchZero", false,
                     [](GameState& g) { return markWinner(g, 0, Side::A); }},
        IgnoredClick{"clearMatchEight", false, [](GameState& g) { return clearMatch(g, 8); }}),
    test::CaseName{});
// clang-format on

TEST(ClearMatch, onAnEmptyUnmarkedMatchLeavesTheCardAndThePickerAsTheyWere)
{
    GameState game = test::reach(test::Stage::CardPart);
    const GameState before = game;
    // Clearing an empty match is accepted and returns true, unlike clearing a match that does not
    // exist.
    ASSERT_TRUE(clearMatch(game, 4));
    EXPECT_EQ(game, before);
}

TEST(ClearMatch, bringsItsTwoEntriesBackInNameOrderAndLeavesTheOtherMatchesAndMarks)
{
    GameState game = freshCard();
    // The two bookings are made out of name order on purpose: the last name goes to side A, an
    // early one to side B.
    test::book(game, {3, Side::A}, 13); // zim42, the last name
    test::book(game, {3, Side::B}, 1);  // 8xw
    test::bookAll(game);                // 1a .mirage, 1b BarnesTull, ...
    ASSERT_TRUE(markWinner(game, 2, Side::A));
    ASSERT_TRUE(markWinner(game, 3, Side::B));
    ASSERT_TRUE(markWinner(game, 6, Side::B));
    // Copied with all slots filled, as the reference for the matches that must not change.
    const MatchCard card = game.card;

    ASSERT_TRUE(clearMatch(game, 3));

    EXPECT_EQ(game.card.slot(3, Side::A), "< Click To Book >");
    EXPECT_EQ(game.card.slot(3, Side::B), "< Click To Book >");
    EXPECT_EQ(game.card.mark(3), WinnerMark::None);
    // The picker was empty, so it now holds just these two, and by name: "8xw" first, although it
    // stood on side B.
    EXPECT_EQ(shown(game.card), entriesOf(game, {"8xw", "zim42"}));
    for (int n : {1, 2, 4, 5, 6, 7}) {
        EXPECT_EQ(game.card.slot(n, Side::A), card.slot(n, Side::A)) << n;
        EXPECT_EQ(game.card.slot(n, Side::B), card.slot(n, Side::B)) << n;
        EXPECT_EQ(game.card.mark(n), card.mark(n)) << n;
    }

    // Confirms whom bookAll put in match 1 before the next clearing relies on it.
    ASSERT_EQ(card.slot(1, Side::A), ".mirage");
    ASSERT_EQ(card.slot(1, Side::B), "BarnesTull");
    ASSERT_TRUE(clearMatch(game, 1));
    // ".mirage" goes in front of both entries and "BarnesTull" between them, so returned names
    // must be placed by name and not added at the end.
    EXPECT_EQ(shown(game.card), entriesOf(game, {".mirage", "8xw", "BarnesTull", "zim42"}));
    // Marks on other matches outlast the second clearing as well.
    EXPECT_EQ(game.card.mark(2), WinnerMark::SideA);
    EXPECT_EQ(game.card.mark(6), WinnerMark::SideB);
}

TEST(MarkWinner, staysThroughTheBookingKeepsOnTheSameArrowAndMovesOnTheOther)
{
    GameState game = freshCard();
    // Leaves out match 4, the one being marked, and is called at the end, when all the clicks have
    // been made.
    const auto othersUnmarked = [&game] {
        for (int n : {1, 2, 3, 5, 6, 7}) {
            if (game.card.mark(n) != WinnerMark::None)
                return false;
        }
        return true;
    };

    // A winner may be marked before anyone is booked, so the mark does not depend on the slots.
    ASSERT_TRUE(markWinner(game, 4, Side::A));
    EXPECT_EQ(game.card.mark(4), WinnerMark::SideA) << "marked on empty slots";
    test::book(game, {4, Side::A}, 0);
    test::book(game, {4, Side::B}, 0);
    EXPECT_EQ(game.card.mark(4), WinnerMark::SideA) << "kept through the booking";
    // The arrow is not a toggle: a second click on the same side must not take the mark away.
    ASSERT_TRUE(markWinner(game, 4, Side::A));
    EXPECT_EQ(game.card.mark(4), WinnerMark::SideA) << "the same arrow keeps it";
    ASSERT_TRUE(markWinner(game, 4, Side::B));
    EXPECT_EQ(game.card.mark(4), WinnerMark::SideB) << "the other arrow moves it";
    ASSERT_TRUE(markWinner(game, 4, Side::A));
    EXPECT_EQ(game.card.mark(4), WinnerMark::SideA);
    EXPECT_TRUE(othersUnmarked());
}

TEST(BackToHiring, answeredNoKeepsEveryBookingAndMark)
{
    GameState game = test::reach(test::Stage::CardPart);
    const GameState before = game;
    test::MessageLog messages;

    // Asking shows the question but moves nothing; the change of phase waits for
    // answerBackToHiring.
    EXPECT_FALSE(messages.take(askBackToHiring(game)));
    EXPECT_FALSE(answerBackToHiring(game, Answer::No));

    // Covers both calls: neither the question nor the answer No may leave a trace in the state.
    EXPECT_EQ(game, before);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(
        messages.shown[0].text,
        "All matches booked so far will be cleared.\r\n\r\nAre you sure you want to go back?");
    EXPECT_EQ(messages.shown[0].buttons, Buttons::YesNo);
}

TEST(BackToHiring, answeredYesKeepsTheHiresAndTheNextOkEmptiesTheCard)
{
    GameState game = test::reach(test::Stage::CardPart);
    // Ledger and card are copied before the question, to compare each with what remains after the
    // answer.
    const HireLedger ledger = game.ledger;
    const MatchCard card = game.card;
    test::MessageLog messages;

    // Only the presence of a message matters here; its text is checked in the test for the answer
    // No.
    EXPECT_TRUE(askBackToHiring(game).message);
    ASSERT_TRUE(answerBackToHiring(game, Answer::Yes));

    EXPECT_EQ(game.phase, Phase::Hiring);
    // The hires outlive the way back, so the player can press OK again without choosing anyone
    // anew.
    EXPECT_EQ(test::hiredNames(game.ledger), test::hiredNames(ledger));
    EXPECT_EQ(game.ledger.numbooked, 14);
    EXPECT_EQ(game.ledger.costing, ledger.costing);
    EXPECT_EQ(game.ledger.moneyleft, ledger.moneyleft);
    EXPECT_EQ(game.ledger.rows.front().name, ".mirage");
    EXPECT_EQ(game.card.slot(1, Side::A), card.slot(1, Side::A))
        << "the card itself waits for the next OK";

    // Accepted without a single toggle, since the fourteen hires and the money left are unchanged.
    ASSERT_TRUE(messages.take(confirmHires(game)));

    EXPECT_EQ(game.phase, Phase::Card);
    // All fourteen are on offer again, including the two that were booked in match 1, so the old
    // bookings are gone from both picker and card.
    EXPECT_EQ(shown(game.card), entriesOf(game, inNameOrder()));
    for (int n = 1; n <= kMatchCount; ++n) {
        EXPECT_EQ(game.card.slot(n, Side::A), kEmptySlot);
        EXPECT_EQ(game.card.slot(n, Side::B), kEmptySlot);
        EXPECT_EQ(game.card.mark(n), WinnerMark::None);
    }
}

} // namespace
} // namespace zf
