#pragma once

#include "game_state.h"
#include "random_source.h"

#include <array>
#include <string>
#include <string_view>

namespace zf {

inline constexpr int kMatchTypeCount = 28;
inline constexpr int kRunInCount = 14;

// The story sentences in refill order; each starts with "<winner>" and holds "<loser>".
extern const std::array<std::string_view, kMatchTypeCount> kMatchTypes;
// The run-in templates in list order; placeholders "<winner>" and "<run-in>".
extern const std::array<std::string_view, kRunInCount> kRunIns;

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

int attendanceBonus(int attendance);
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
