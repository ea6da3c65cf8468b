// SPDX-License-Identifier: MIT
#pragma once

// Ways to bring a game into a known state through the player's own moves.

#include "fakes.h"
#include "game.h"
#include "game_state.h"
#include "state_printer.h"

#include <array>
#include <optional>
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
// clang-format off
inline constexpr std::array<std::string_view, 14> kFourteen = {
    "zim42", "Osric Pelling", "bkz_rules", "QMR", "Brenk", "8xw", "BarnesTull",
    "Yorrick", ".mirage", "Gus", "KLW", "gardengrappler", "Pilk", "downpour",
};
// clang-format on
// clang-format off
inline constexpr std::array<std::string_view, 14> kFourteenInNameOrder = {
    ".mirage", "8xw", "BarnesTull", "bkz_rules", "Brenk", "downpour", "gardengrappler",
    "Gus", "KLW", "Osric Pelling", "Pilk", "QMR", "Yorrick", "zim42",
};
// clang-format on

// The fixed names in roster order.
const std::vector<std::string>& rosterNames();
// The slot's code in the windows' control names, for example "4b" of slot m4b.
std::string slotCode(int n, Side side);

// The text with std::tolower on every character: ASCII folding under the "C" locale the tests
// start in, an order worked out apart from the game's own.
std::string lowered(std::string_view s);

// Index of the row of this performer in the hiring table or the picker, or -1.
int rowOf(const std::vector<HireRow>& rows, std::string_view name);
// toggleHire on the row of each name; each must come out Hired.
void hire(GameState& game, const std::vector<std::string_view>& names);
void hireFourteen(GameState& game);
std::vector<std::string> hiredNames(const HireLedger& ledger);

// Hiring: sorts the table by fee and hires its first 14 rows, the cheapest performers.
void hireCheapest(GameState& game);

// The first empty slot of the card, match 1 side a first; none on a complete card.
std::optional<SlotRef> firstEmptySlot(const MatchCard& card);
// openSlot on the slot, then pickPerformer of the picker entry at index.
void book(GameState& game, SlotRef slot, int index);
// Books every empty slot, match 1 side a first, each with the first picker entry.
void bookAll(GameState& game);

// From the title to a booked card: bringItOn with the source, the venue of row venueRow,
// the cheapest 14 hired and accepted, every slot booked.
GameState fullCard(RandomSource& random, int venueRow);

// Reachable states, each built from a fresh game by the player's moves.
enum class Stage {
    TitleFresh,     // program start
    VenueFirst,     // after bringItOn
    HiringFresh,    // venue row 4 chosen, nobody hired
    HiringFourteen, // HiringFresh with the fourteen hired, within budget, no card yet
    VenueAgain,     // HiringFourteen, then the hiring "Back"
    CardFresh,      // HiringFourteen, then OK: an empty card
    CardPart,       // CardFresh, match 1 booked, match 2 marked for side a
    CardPicker,     // CardPart with the picker open for slot 2a
    HiringBack,     // CardPart, then the card's "Back" answered Yes
    CardComplete,   // CardFresh with every slot booked
    Results,        // CardComplete, then "Confirm Show"
    TitleAgain,     // Results, then "Try Again"
};
// clang-format off
inline constexpr std::array<Stage, 12> kStages = {
    Stage::TitleFresh,   Stage::VenueFirst, Stage::HiringFresh, Stage::HiringFourteen,
    Stage::VenueAgain,   Stage::CardFresh,  Stage::CardPart,    Stage::CardPicker,
    Stage::HiringBack,   Stage::CardComplete, Stage::Results,   Stage::TitleAgain,
};
// clang-format on
std::string_view stageName(Stage stage);
GameState reach(Stage stage);

} // namespace zf::test
