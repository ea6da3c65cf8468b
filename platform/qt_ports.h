// SPDX-License-Identifier: MIT
#pragma once

#include "message_box.h"

// The rules' two ports on the desktop.

namespace zf {

// The game's messages as a modal QMessageBox: the fixed title, no icon, Yes the default.
class QtMessageBox final : public MessageBox {
public:
    Answer show(std::string_view text, Buttons buttons) override;
};

// Ends the game from inside the event loop: every window goes at once, then the loop
// returns from exec() and main() returns.
class QtProgramEnd final : public ProgramEnd {
public:
    void endProgram() override;
};

} // namespace zf
