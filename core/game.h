// SPDX-License-Identifier: MIT
#pragma once

// Every move a player can make, as operations on the one GameState. Each is allowed only in
// its phase (and, on the card, only while the picker is in the right state); anything else is
// refused without changing the state and the operation returns false or Refused.

#include "game_state.h"
#include "message_box.h"
#include "random_source.h"

namespace zf {

// Title: rolls the roster and moves to the venue choice.
bool bringItOn(GameState& game, RandomSource& random);
// Title or Results: says "Merry Christmas!", after which the program ends.
Said<> quitGame(const GameState& game);
// Results: back to the title; nothing else changes.
bool tryAgain(GameState& game);

// VenueChoice: stores the venue of row 1..5, rebuilds the hiring table, moves to Hiring.
bool chooseVenue(GameState& game, int row);

// Hiring: hires or releases the row at display index row; a fifteenth hire is refused with
// a message.
Said<ToggleOutcome> toggleHire(GameState& game, int row);
bool sortRows(GameState& game, SortKey key);
// Hiring "OK": on acceptance a new card and the move to Card; otherwise the message.
Said<> confirmHires(GameState& game);
// Hiring "Back": to the venue choice, nothing reset.
bool backToVenues(GameState& game);

// Card, picker closed.
bool openSlot(GameState& game, SlotRef slot);
bool markWinner(GameState& game, int n, Side side);
bool clearMatch(GameState& game, int n);
// Card, picker open.
bool pickPerformer(GameState& game, int index);
// Card "Back": asks whether to go back, and changes nothing. The answer is a move of its
// own: Yes moves to Hiring with the hires as they were, No leaves everything as it is.
Said<> askBackToHiring(const GameState& game);
bool answerBackToHiring(GameState& game, Answer answer);
// Card "Confirm Show": an incomplete card gets the message; a complete one runs the show
// and moves to Results.
Said<> confirmShow(GameState& game, RandomSource& random);

} // namespace zf
