// SPDX-License-Identifier: MIT
#pragma once

#include "game_state.h"

#include <string>

namespace zf::test {

// Checks every rule the hiring table and the match card must keep, as far as the current
// phase has set them up. Returns an empty string when all hold, else which one broke.
std::string brokenInvariant(const GameState& game);

} // namespace zf::test
