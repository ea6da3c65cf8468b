// SPDX-License-Identifier: MIT
#pragma once

// How a failing comparison of two states prints them: every field as text, one per line, so
// that the difference shows where it is.

#include "game_state.h"

#include <iosfwd>

namespace zf {

void PrintTo(const GameState& game, std::ostream* os);

} // namespace zf
