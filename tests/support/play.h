#pragma once

// Ways to bring a game into a known state through the player's own moves.

#include "fakes.h"
#include "game.h"
#include "game_state.h"
#include "state_printer.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zf::test {

// The ratings rollKnown gives performer i: draws repeat every 40 performers (so sorting by
// draw meets ties), abilities are all different.
int knownDraw(int i);
int knownAbility(int i);

// bringItOn from the title, with a scripted source that gives the known ratings.
void rollKnown(GameState& game);

// Fourteen performers, in the scrambled order the tests hire them, and the same fourteen in
// the order of their names as a player reads a list (written out by hand).
inline constexpr std::array<std::string_view, 14> kFourteen = {
    "zim42", "Osric Pelling", "bkz_rules", "QMR", "Brenk", "8xw", "BarnesTull",
    "Yorrick", ".mirage", "Gus", "KLW", "gardengrappler", "Pilk", "downpour",
};
inline constexpr std::array<std::string_view, 14> kFourteenInNameOrder = {
    ".mirage", "8xw", "BarnesTull", "bkz_rules", "Brenk", "downpour", "gardengrappler",
    "Gus", "KLW", "Osric Pelling", "Pilk", "QMR", "Yorrick", "zim42",
};

// The text with std::tolower on every character: ASCII folding under the "C" locale the tests
// start in, an order worked out apart from the game's own.
std::string lowered(std::string_view s);

// Display index of the row of this performer, or -1.
int rowOf(const HireLedger& ledger, std::string_view name);
// toggleHire on the row of each name; each must come out Hired.
void hire(GameState& game, const std::vector<std::string_view>& names);
void hireFourteen(GameState& game);
std::vector<std::string> hiredNames(const HireLedger& ledger);

// openSlot on the slot, then pickPerformer of the picker entry at index.
void book(GameState& game, SlotRef slot, int index);
// Books every empty slot, match 1 side a first, each with the first picker entry.
void bookAll(GameState& game);

// Reachable states, each built from a fresh game by the player's moves.
enum class Stage {
    TitleFresh,     // program start
    VenueFirst,     // after bringItOn
    HiringFourteen, // venue row 4, the fourteen hired, within budget, no card yet
    VenueAgain,     // HiringFourteen, then the hiring "Back"
    CardPart,       // HiringFourteen, OK, match 1 booked, match 2 marked for side a
    CardPicker,     // CardPart with the picker open for slot 2a
    HiringBack,     // CardPart, then the card's "Back" answered Yes
    CardComplete,   // HiringFourteen, OK, every slot booked
    Results,        // CardComplete, then "Confirm Show"
    TitleAgain,     // Results, then "Try Again"
};
inline constexpr std::array<Stage, 10> kStages = {
    Stage::TitleFresh, Stage::VenueFirst, Stage::HiringFourteen, Stage::VenueAgain,
    Stage::CardPart,   Stage::CardPicker, Stage::HiringBack,     Stage::CardComplete,
    Stage::Results,    Stage::TitleAgain,
};
std::string_view stageName(Stage stage);
GameState reach(Stage stage);

} // namespace zf::test
