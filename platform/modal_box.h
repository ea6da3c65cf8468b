// SPDX-License-Identifier: MIT
#pragma once

#include "message_box.h"

namespace zf {

// Puts the game's message to the player in a modal QMessageBox over the game's window on
// screen: the fixed title, no icon, Yes the default. Returns once a button was clicked, with
// its answer; a box hidden without an answer (on Wayland, after a minimise) comes up again.
Answer askInABox(const Message& message);

} // namespace zf
