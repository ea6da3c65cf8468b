// SPDX-License-Identifier: MIT
#pragma once

#include "game_state.h"
#include "random_source.h"
#include "show_texts.h"

#include <string>
#include <string_view>

namespace zf {

// Every occurrence of what in text replaced by with, left to right.
std::string replaceAll(std::string text, std::string_view what, std::string_view with);
// The story with every "<winner>" replaced by winner, then every "<loser>" by loser.
std::string fillInStory(std::string_view story, std::string_view winner, std::string_view loser);

struct AttendanceBand {
    int lowest;
    int highest;
};
// The first band from the top whose lower edge the stored drawing power reaches.
AttendanceBand attendanceBand(double drawpower);

struct TitleReactionRow {
    int bonus;
    std::string_view opening;
    std::string_view closing;
};
// The crowd's reaction to a new champion of this draw.
const TitleReactionRow& titleReactionFor(int draw);

// The rating points an attendance brings.
int attendanceBonus(int attendance);
// Santa Folbert's verdict on a rating.
std::string_view verdictFor(double showrating);

// The steps of a show, each on the game state, in the order a show runs them.
void computeAttendance(GameState& game, RandomSource& random);
void refillMatchTypes(GameState& game);
void resolveMatch(GameState& game, int n, RandomSource& random);
void creatematchtype(GameState& game, RandomSource& random);
void addRunIn(GameState& game, int n, RandomSource& random);
void titleReaction(GameState& game);
void rateShow(GameState& game);

// The whole show on a complete card: run-in match, report, figures and verdict.
// Precondition: game.card.isComplete() and a venue is chosen.
void runShow(GameState& game, RandomSource& random);

} // namespace zf
