// SPDX-License-Identifier: MIT
#pragma once

// A click as the windows take it: what it needs, what it names, and what it comes to.

#include "controls.h"
#include "game_state.h"
#include "message_box.h"
#include "random_source.h"

#include <optional>
#include <span>
#include <string_view>

namespace zf {

// What a click needs besides the control: the game, its chance, and the message on screen.
struct Session {
    GameState& game;
    RandomSource& random;
    // The message a click put up, until it is answered: meanwhile only its buttons act.
    std::optional<Message> asking = {};
    // The program is to end; no click acts any more.
    bool ended = false;
};

// A click on the control of this name. index is the row of the hiring grid, the entry of the
// card's picker, or for the hiring "Go" the entry chosen in the sort drop-down (0 = "Name").
// A message box's button is a control too (messageButtonsOf), and so is the close box of the
// window's frame.
struct Click {
    std::string_view control;
    int index = 0;
};

// The close box in every window's frame: it ends the program.
inline constexpr std::string_view kCloseBox = "closeBox";

// A message box's button: the control its click names, its text, and the answer it gives.
struct MessageButton {
    std::string_view name;
    std::string_view text;
    Answer answer;
};
// The buttons of a message box, in order; the first is the default.
std::span<const MessageButton> messageButtonsOf(Buttons buttons);

// What the front end does after a click.
enum class Outcome {
    Unchanged, // nothing to do
    Redraw,    // redraw this window from the game state
    Moved,     // put the game's phase on screen: show its window (or redraw this one when the
               // phase is still this window's)
    Ended,     // end the program
};

// What a window puts back to its first state when it is shown after the window of `from`,
// besides drawing the game state afresh.
struct ShowReset {
    bool sortKeyToFirst = false; // the sort drop-down back to its first entry, "Name"
    bool gridToTop = false;      // the hiring grid scrolled to its first row, no current cell
    bool reportToTop = false;    // the report box scrolled to its first line, cursor at start

    bool operator==(const ShowReset&) const = default;
};
} // namespace zf
