// SPDX-License-Identifier: MIT
#include "game.h"

#include "show_run.h"

namespace zf {

namespace {

// Gates the player's moves by phase: a move tests the phase, and on the card the picker state,
// before the roster, ledger, card or show run does the work. The phase is written last, once the
// data the next phase reads is in place. Play runs Title, VenueChoice, Hiring, Card, Results and
// back to Title, with steps back from Hiring and Card.
bool onCard(const GameState& game, bool pickerOpen)
{
    return game.phase == Phase::Card && game.card.pickerOpen == pickerOpen;
}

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
    // Rolled after the phase test, so a refused call takes no draws from random.
    rollRoster(game.roster, random);
    game.phase = Phase::VenueChoice;
    return true;
}

Said<> quitGame(const GameState& game)
{
    if (game.phase != Phase::Title && game.phase != Phase::Results)
        return {};
    return {true, Message{kMerryChristmas, Buttons::Ok, Then::EndProgram}};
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
    // The rebuild drops all hires, so going back and choosing even the same venue starts with
    // none.
    game.ledger.setupgrid(game.roster, *game.venue);
    game.phase = Phase::Hiring;
    return true;
}

Said<ToggleOutcome> toggleHire(GameState& game, int row)
{
    // Rows count from 0 here, from 1 in chooseVenue. The ledger indexes with at(), which would
    // throw on a row out of range.
    if (game.phase != Phase::Hiring || row < 0 || row >= static_cast<int>(game.ledger.rows.size()))
        return {ToggleOutcome::Refused};
    const ToggleOutcome outcome = game.ledger.toggleHire(row);
    // With 14 booked, a click on a hired row still releases it and leaves 13; only a further hire
    // ends here.
    if (outcome == ToggleOutcome::Refused)
        return {outcome, Message{kAlreadyChosen14}};
    return {outcome};
}

bool sortRows(GameState& game, SortKey key)
{
    if (game.phase != Phase::Hiring)
        return false;
    game.ledger.sortRows(key);
    return true;
}

Said<> confirmHires(GameState& game)
{
    if (game.phase != Phase::Hiring)
        return {};
    // The count is tested first, so 13 hires over budget get kNeed14; a moneyleft of exactly 0 is
    // accepted.
    switch (game.ledger.confirmHires()) {
    case HireCheck::RefusedCount: return {false, Message{kNeed14}};
    case HireCheck::RefusedMoney: return {false, Message{kCantAfford}};
    case HireCheck::Accepted: break;
    }
    game.card.newCard(game.ledger);
    game.phase = Phase::Card;
    return {true};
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

Said<> askBackToHiring(const GameState& game)
{
    if (!onCard(game, false))
        return {};
    return {false, Message{kBackToHiringQuestion, Buttons::YesNo}};
}

bool answerBackToHiring(GameState& game, Answer answer)
{
    if (!onCard(game, false) || answer != Answer::Yes)
        return false;
    // The card keeps its bookings until the next accepted confirmHires calls newCard.
    game.phase = Phase::Hiring;
    return true;
}

Said<> confirmShow(GameState& game, RandomSource& random)
{
    if (!onCard(game, false))
        return {};
    if (!game.card.isComplete())
        return {false, Message{kCardNotFinished}};
    // runShow also needs a venue, which is set by now because Hiring is first reached through
    // chooseVenue.
    runShow(game, random);
    game.phase = Phase::Results;
    return {true};
}

} // namespace zf
