// SPDX-License-Identifier: MIT
#include "play.h"

#include <gtest/gtest.h>

#include <cctype>

namespace zf::test {

// Drives a game through the player's own moves so that tests start from states the rules can
// really produce. Known ratings are turned into a scripted random source, and small steps such as
// hiring by name or booking a slot are combined into whole cards and named stages. The moves
// depend on each other: ratings, venue, hiring, acceptance, booking, then the show. Each step
// checks its result, so a broken move fails the test that needed the state.
int knownDraw(int i)
{
    return 20 + i % 40;
}

// Stays within 20 to 99. As 7 and 80 share no factor, the values differ for any 80 performers in a
// row; index 12 gives 20 + 84 % 80 = 24.
int knownAbility(int i)
{
    return 20 + (7 * i) % 80;
}

void rollKnown(GameState& game)
{
    ScriptedRandom random;
    for (int i = 0; i < kRosterSize; ++i) {
        // Draw first, then ability, one performer after another: the script must match the order
        // in which bringItOn asks, or ratings would land on the wrong performer.
        random.addInt(knownDraw(i), 80, 20);
        random.addInt(knownAbility(i), 80, 20);
    }
    EXPECT_TRUE(bringItOn(game, random));
}

std::string lowered(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char matters, because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const std::vector<std::string>& rosterNames()
{
    static const std::vector<std::string> names = Roster::withNames().names;
    return names;
}

std::string slotCode(int n, Side side)
{
    // Works for one-digit match numbers only, as the digit is made by adding n to '0'.
    return std::string{static_cast<char>('0' + n), side == Side::A ? 'a' : 'b'};
}

int rowOf(const std::vector<HireRow>& rows, std::string_view name)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void hire(GameState& game, const std::vector<std::string_view>& names)
{
    MessageLog messages;
    for (std::string_view name : names) {
        const int row = rowOf(game.ledger.rows, name);
        // A failed ASSERT leaves only this function, so a caller carries on unless it checks for
        // the failure itself.
        ASSERT_GE(row, 0) << name;
        ASSERT_EQ(messages.take(toggleHire(game, row)), ToggleOutcome::Hired) << name;
    }
    EXPECT_TRUE(messages.shown.empty());
}

void hireFourteen(GameState& game)
{
    hire(game, {kFourteen.begin(), kFourteen.end()});
}

std::vector<std::string> hiredNames(const HireLedger& ledger)
{
    std::vector<std::string> names;
    for (const HireRow& row : ledger.rows) {
        if (row.hired)
            names.push_back(row.name);
    }
    return names;
}

void hireCheapest(GameState& game)
{
    ASSERT_TRUE(sortRows(game, SortKey::Fee));
    // Takes rows by position, which relies on the order staying put while performers are hired.
    for (int row = 0; row < kShowSize; ++row)
        ASSERT_EQ(toggleHire(game, row).outcome, ToggleOutcome::Hired);
}

std::optional<SlotRef> firstEmptySlot(const MatchCard& card)
{
    for (int n = 1; n <= kMatchCount; ++n) {
        for (Side side : {Side::A, Side::B}) {
            if (card.slot(n, side) == kEmptySlot)
                return SlotRef{n, side};
        }
    }
    return std::nullopt;
}

void book(GameState& game, SlotRef slot, int index)
{
    ASSERT_TRUE(openSlot(game, slot)) << slotCode(slot.match, slot.side);
    ASSERT_TRUE(pickPerformer(game, index)) << slotCode(slot.match, slot.side);
}

void bookAll(GameState& game)
{
    // The fixed count ends the loop even if a booking has no effect. A fatal failure in book
    // returns only from book, so it is checked for here before the next slot.
    for (int booked = 0; booked < kSlotCount; ++booked) {
        const std::optional<SlotRef> slot = firstEmptySlot(game.card);
        if (!slot || ::testing::Test::HasFatalFailure())
            return;
        book(game, *slot, 0);
    }
}

GameState fullCard(RandomSource& random, int venueRow)
{
    GameState game;
    MessageLog messages;
    // The checks here are EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(bringItOn(game, random));
    EXPECT_TRUE(chooseVenue(game, venueRow));
    hireCheapest(game);
    EXPECT_TRUE(messages.take(confirmHires(game)));
    bookAll(game);
    EXPECT_TRUE(messages.shown.empty());
    return game;
}

std::string_view stageName(Stage stage)
{
    switch (stage) {
    case Stage::TitleFresh: return "TitleFresh";
    case Stage::VenueFirst: return "VenueFirst";
    case Stage::HiringFresh: return "HiringFresh";
    case Stage::HiringFourteen: return "HiringFourteen";
    case Stage::VenueAgain: return "VenueAgain";
    case Stage::CardFresh: return "CardFresh";
    case Stage::CardPart: return "CardPart";
    case Stage::CardPicker: return "CardPicker";
    case Stage::HiringBack: return "HiringBack";
    case Stage::CardComplete: return "CardComplete";
    case Stage::Results: return "Results";
    case Stage::TitleAgain: return "TitleAgain";
    }
    return "?";
}

// Plays one common sequence of moves and returns as soon as the wanted stage is reached, so later
// stages build on earlier ones. A move inserted midway changes the stages after it as well.
GameState reach(Stage stage)
{
    GameState game;
    if (stage == Stage::TitleFresh)
        return game;
    rollKnown(game);
    if (stage == Stage::VenueFirst)
        return game;
    EXPECT_TRUE(chooseVenue(game, 4));
    if (stage == Stage::HiringFresh)
        return game;
    hireFourteen(game);
    if (stage == Stage::HiringFourteen)
        return game;
    if (stage == Stage::VenueAgain) {
        EXPECT_TRUE(backToVenues(game));
        return game;
    }
    MessageLog messages;
    EXPECT_TRUE(messages.take(confirmHires(game)));
    if (stage == Stage::CardFresh)
        return game;
    // These three need a complete card, so they branch off before the partial bookings below. The
    // fixed seed gives the same show on each run.
    if (stage == Stage::CardComplete || stage == Stage::Results || stage == Stage::TitleAgain) {
        bookAll(game);
        if (stage == Stage::CardComplete)
            return game;
        SeededRandom random(kFixtureSeed);
        EXPECT_TRUE(messages.take(confirmShow(game, random)));
        if (stage == Stage::TitleAgain) {
            EXPECT_TRUE(tryAgain(game));
        }
        return game;
    }
    book(game, {1, Side::A}, 3);
    book(game, {1, Side::B}, 0);
    // Match 2 is marked while both its slots are still empty, so the stages from here on include a
    // mark without performers.
    EXPECT_TRUE(markWinner(game, 2, Side::A));
    if (stage == Stage::CardPicker) {
        EXPECT_TRUE(openSlot(game, {2, Side::A}));
    }
    if (stage == Stage::HiringBack) {
        // The question comes first and must produce a message; the Yes that follows is what leaves
        // the card.
        EXPECT_TRUE(askBackToHiring(game).message);
        EXPECT_TRUE(answerBackToHiring(game, Answer::Yes));
    }
    return game;
}

} // namespace zf::test
