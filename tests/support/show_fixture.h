// SPDX-License-Identifier: MIT
#pragma once

#include "game_state.h"
#include "match_card.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zf::test {

// One performer of a booked card with the ratings the show should see.
struct Entrant {
    std::string_view name;
    int draw;
    int ability;
};

// A card in slot order m1a, m1b, m2a ... m7b, at the venue of venueRow (1..5).
struct ShowSetup {
    int venueRow;
    std::array<Entrant, kSlotCount> card;
    std::array<WinnerMark, kMatchCount> marks{};
};

// A game in phase Card with the setup's performers rated, hired and booked through the
// player's own moves. Everyone else on the roster has draw 20, ability 20 and fee 100.
GameState bookedGame(const ShowSetup& setup);

// The lines of a CR LF text. Each line must end in CR LF; a tail without one comes back as
// a last line of its own, so a missing line break shows up as a wrong line or count.
std::vector<std::string> crlfLines(std::string_view text);

// Roster index of a name, for scripting the draw of a run-in performer.
int rosterIndex(std::string_view name);

} // namespace zf::test
