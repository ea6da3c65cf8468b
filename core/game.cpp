// SPDX-License-Identifier: MIT
#include "game.h"

#include "show_run.h"

namespace zf {

namespace {

// Turns player moves into changes of the one GameState: a move checks the phase first, lets the
// ledger, the card or the show run do the work, and sets the next phase last. Play runs from Title
// through VenueChoice, Hiring and Card to Results, with ways back from Hiring, Card and Results.
// The phase check also guards the data: venue and hiring table are set before Hiring, the card
// before Card.
bool onCard(const GameState& game, bool pickerOpen)
{
    return game.phase == Phase::Card && game.card.pickerOpen == pickerOpen;
}

// Guards the card's markWinner and clearMatch, which index with at() and would throw for match 0
// or 8.
bool validMatch(int n)
{
    return n >= 1 && n <= kMatchCount;
}

// A move that changes nothing but the phase, from `from` to `to`; refused in any other phase.
bool changePhase(GameState& game, Phase from, Phase to)
{
    if (game.phase != from)
        return false;
    game.phase = to;
    return true;
}

} // namespace

bool bringItOn(GameState& game, RandomSource& random)
{
    if (game.phase != Phase::Title)
        return false;
    rollRoster(game.roster, random);
    game.phase = Phase::VenueChoice;
    return true;
}

bool quitGame(GameState& game, MessageBox& messages, ProgramEnd& end)
{
    if (game.phase != Phase::Title && game.phase != Phase::Results)
        return false;
    messages.show(kMerryChristmas, Buttons::Ok);
    end.endProgram();
    return true;
}

bool tryAgain(GameState& game)
{
    return changePhase(game, Phase::Results, Phase::Title);
}

bool chooseVenue(GameState& game, int row)
{
    if (game.phase != Phase::VenueChoice || row < 1 || row > kVenueCount)
        return false;
    game.venue = venueOfRow(row);
    // Needs the venue stored just above, as the optional is dereferenced here. Choosing a venue
    // again, even the same one, drops all hires.
    game.ledger.setupgrid(game.roster, *game.venue);
    game.phase = Phase::Hiring;
    return true;
}

ToggleOutcome toggleHire(GameState& game, int row, MessageBox& messages)
{
    // Rows count from 0 here, while venue rows and matches count from 1. An empty table refuses
    // every row.
    if (game.phase != Phase::Hiring || row < 0 || row >= static_cast<int>(game.ledger.rows.size()))
        return ToggleOutcome::Refused;
    // The row is in range by now, so Refused can only mean that 14 are already hired.
    const ToggleOutcome outcome = game.ledger.toggleHire(row);
    if (outcome == ToggleOutcome::Refused)
        messages.show(kAlreadyChosen14, Buttons::Ok);
    return outcome;
}

bool sortRows(GameState& game, SortKey key)
{
    if (game.phase != Phase::Hiring)
        return false;
    game.ledger.sortRows(key);
    return true;
}

bool confirmHires(GameState& game, MessageBox& messages)
{
    if (game.phase != Phase::Hiring)
        return false;
    switch (game.ledger.confirmHires()) {
    case HireCheck::RefusedCount: messages.show(kNeed14, Buttons::Ok); return false;
    case HireCheck::RefusedMoney: messages.show(kCantAfford, Buttons::Ok); return false;
    case HireCheck::Accepted: break;
    }
    // Filling the picker sorts the ledger by name, so a table sorted by fee is in name order after
    // a return to Hiring.
    game.card.newCard(game.ledger);
    game.phase = Phase::Card;
    return true;
}

bool backToVenues(GameState& game)
{
    return changePhase(game, Phase::Hiring, Phase::VenueChoice);
}

bool openSlot(GameState& game, SlotRef slot)
{
    return onCard(game, false) && game.card.openSlot(slot);
}

bool markWinner(GameState& game, int n, Side side)
{
    if (!onCard(game, false) || !validMatch(n))
        return false;
    game.card.markWinner(n, side);
    return true;
}

bool clearMatch(GameState& game, int n)
{
    if (!onCard(game, false) || !validMatch(n))
        return false;
    game.card.clearMatch(n, game.ledger);
    return true;
}

bool pickPerformer(GameState& game, int index)
{
    return onCard(game, true) && game.card.pickPerformer(index);
}

bool backToHiring(GameState& game, MessageBox& messages)
{
    if (!onCard(game, false))
        return false;
    if (messages.show(kBackToHiringQuestion, Buttons::YesNo) != Answer::Yes)
        return false;
    // The bookings stay on the card until the next accepted confirmHires replaces them through
    // newCard.
    game.phase = Phase::Hiring;
    return true;
}

bool confirmShow(GameState& game, RandomSource& random, MessageBox& messages)
{
    if (!onCard(game, false))
        return false;
    // Looks at the slots alone: a match without a winner mark doesn't hold up the show.
    if (!game.card.isComplete()) {
        messages.show(kCardNotFinished, Buttons::Ok);
        return false;
    }
    runShow(game, random);
    game.phase = Phase::Results;
    return true;
}

} // namespace zf
