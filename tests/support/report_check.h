// SPDX-License-Identifier: MIT
#pragma once

// The one check of a finished show's report against the rules that made it.

#include "game_state.h"

#include <string>
#include <vector>

namespace zf::test {

// What the report told of one match.
struct MatchSeen {
    bool sideAWon;
    int story; // index into kMatchTypes
    bool runIn;
};

// The report read match by match: the first rule it breaks (empty when none) and what each
// match read before it showed.
struct ReportWalk {
    std::string problem;
    std::vector<MatchSeen> matches;
};

// Reads the report of a finished show line by line and checks it and the figures against
// the state: header, attendance and its band, each match's pair, winner, story, run-in and
// quality, the title reaction, the rating, the verdict and the stories left in the pool.
ReportWalk walkReport(const GameState& game);
// walkReport(game).problem.
std::string showProblem(const GameState& game);

} // namespace zf::test
