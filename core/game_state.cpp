// SPDX-License-Identifier: MIT
#include "game_state.h"

#include "show_texts.h"

namespace zf {

std::vector<std::string> GameState::defaultRunIns()
{
    return {kRunIns.begin(), kRunIns.end()};
}

} // namespace zf
