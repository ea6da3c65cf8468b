// SPDX-License-Identifier: MIT
#pragma once

// A seeded random player for the rules: every click a player can make, in every phase, legal
// and refused alike, each followed by a check of everything that must hold after it.

#include "game_state.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace zf::random_play {

enum class MoveKind {
    BringItOn,
    QuitGame,
    TryAgain,
    ChooseVenue,
    ToggleHire,
    SortRows,
    ConfirmHires,
    BackToVenues,
    OpenSlot,
    PickPerformer,
    MarkWinner,
    ClearMatch,
    BackToHiring,
    ConfirmShow,
};
inline constexpr int kMoveKindCount = 14;

struct Move {
    MoveKind kind;
    int a = 0; // venue row, table row, sort key, match number or picker index
    int b = 0; // side (0 = a, 1 = b), or the answer to the Yes/No box (1 = Yes)
};

std::string describe(const Move& move);

// What one session of random play did and saw.
struct Tally {
    long moves = 0;
    long playThroughs = 0; // accepted "Bring It On!"s
    long shows = 0;
    long quits = 0;
    long fifteenthHires = 0;
    long shortHires = 0;
    long overBudget = 0;
    long unfinishedCards = 0;
    long backYes = 0;
    long backNo = 0;
    long bookedSlotClicks = 0;
    long emptyMatchMarks = 0;
    long emptyMatchClears = 0;
    long wrongPhaseMoves = 0;
    long runInLines = 0;

    Tally& operator+=(const Tally& other);
};

struct SessionResult {
    Tally tally;
    std::string failure;     // empty when every check held
    std::vector<Move> moves; // the moves made, in order, up to and including a failing one
};

// Plays one session from a fresh GameState: moves until the player quits or maxMoves were
// made. The seed alone decides every move, every answer and every draw. With a log, every
// move is written to it as it is made.
SessionResult playSession(std::uint64_t seed, int maxMoves, std::ostream* log = nullptr);

// The failure of a session, with the seed and the moves that replay it.
std::string failureReport(std::uint64_t seed, const SessionResult& result);

// The problem with a finished show's report and figures, or empty.
std::string showProblem(const GameState& game);

} // namespace zf::random_play
