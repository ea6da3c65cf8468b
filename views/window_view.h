// SPDX-License-Identifier: MIT
#pragma once

// What every window has in common, and the one entry point per kind of question a front end
// asks about a window: its controls, what it resets when shown, what a click does.

#include "controls.h"
#include "game_state.h"
#include "message_box.h"
#include "random_source.h"

#include <string_view>
#include <vector>

namespace zf {

// The caption of every window.
inline constexpr std::string_view kCaption = "The Zarnow Forums Christmas Special";

// The background pictures, drawn unscaled from the window's top-left corner; each is
// kPictureWidth x kPictureHeight, so its rightmost 5 columns and lowest 3 rows fall outside
// the client area.
enum class Picture { Title, Tree, Snow, Santa };
inline constexpr int kPictureWidth = 797;
inline constexpr int kPictureHeight = 576;

// The window of a phase: its object name ("Form1" .. "Form5") and its picture.
const char* windowName(Phase window);
Picture pictureOf(Phase window);
// The picture's artwork file name without its extension: "title", "tree", "snow", "santa".
std::string_view pictureName(Picture picture);

// Every control of the window; a front end makes them in this order, a later one on top.
const std::vector<Control>& controlsOf(Phase window);

// What a click needs besides the control: the game and the ports the rules talk through.
struct Session {
    GameState& game;
    RandomSource& random;
    MessageBox& messages;
    ProgramEnd& end;
};

// A click on the control of this name. index is the row of the hiring grid, the entry of the
// card's picker, or for the hiring "Go" the entry chosen in the sort drop-down (0 = "Name").
struct Click {
    std::string_view control;
    int index = 0;
};

// What the front end does after a click.
enum class Outcome {
    Unchanged, // nothing to do
    Redraw,    // redraw this window from the game state
    Moved,     // put the game's phase on screen: show its window (or redraw this one when the
               // phase is still this window's)
};

// Calls the core operation of the clicked control of the window and says what to redraw. A
// name the window does not have, or a click the rules refuse, changes nothing.
Outcome click(Session& session, Phase window, const Click& click);

// What a window puts back to its first state when it is shown after the window of `from`,
// besides drawing the game state afresh.
struct ShowReset {
    bool sortKeyToFirst = false; // the sort drop-down back to its first entry, "Name"
    bool gridToTop = false;      // the hiring grid scrolled to its first row, no current cell
    bool reportToTop = false;    // the report box scrolled to its first line, cursor at start

    bool operator==(const ShowReset&) const = default;
};
ShowReset resetOnShow(Phase window, Phase from);

} // namespace zf
