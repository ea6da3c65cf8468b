// SPDX-License-Identifier: MIT
#pragma once

// A game played natively from a roll by a player's clicks, through the one dispatch every front
// end uses: the same roll and the same clicks give the same game wherever they are played.

#include "game_state.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zf::test {

// A click as a front end records it: the window it was made on, the control's name (a button
// of the message on screen and the close box included) and the index (see Click).
struct RecordedClick {
    Phase window;
    std::string control;
    int index = 0;
};

// The clicks of a script, one a line "WINDOW CONTROL INDEX", e.g. "Form3 grid 3" or
// "Form4 Yes 0"; empty lines are skipped. problem names the first line that is none, and is
// empty when every line was read.
struct ClickScript {
    std::vector<RecordedClick> clicks;
    std::string problem;
};
ClickScript readClicks(std::istream& in);

// What a replay program is given: the roll, its one argument, and the clicks on its standard
// input. For arguments that are not one roll, a refused roll or a line that is no click, the
// reason goes to stderr under the program's name and there is none (the program exits 2).
struct ReplayInput {
    std::uint64_t instant = 0;
    std::vector<RecordedClick> clicks;
};
std::optional<ReplayInput> readReplayInput(std::string_view program, int argc, char* argv[],
                                           std::istream& in);

// A fresh game after the clicks, played through click() with every draw from the clock held
// at the instant. A click the game refuses changes nothing, as on screen.
GameState replay(std::uint64_t instant, const std::vector<RecordedClick>& clicks);

// What the results window shows: the report, a line "--- verdict", then the verdict.
std::string resultsText(const GameState& game);

} // namespace zf::test
