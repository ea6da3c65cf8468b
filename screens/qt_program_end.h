// SPDX-License-Identifier: MIT
#pragma once

#include "message_box.h"

namespace zf {

// Ends the game from inside the event loop: every window goes at once, then the loop
// returns from exec() and main() returns.
class QtProgramEnd final : public ProgramEnd {
public:
    void endProgram() override;
};

} // namespace zf
