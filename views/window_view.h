// SPDX-License-Identifier: MIT
#pragma once

// What every window has in common, and the one entry point per kind of question a front end
// asks about a window: its controls, what it resets when shown, what a click does.

#include "controls.h"
#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "game_state.h"
#include "message_box.h"
#include "move.h"
#include "random_source.h"
#include "roll.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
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

// What a window puts back to its first state when it is shown after the window of `from`.
ShowReset resetOnShow(Phase window, Phase from);

// What the window of the game's phase shows; the title and the venues show nothing that
// changes.
using Shown = std::variant<std::monostate, Form3View::Shown, Form4View::Shown, Form5View::Shown>;
Shown shownOf(const GameState& game);

// The line a front end shows beneath the window while a roll is in use ("Roll: xmas2026"), or
// why the text it was given names none.
std::string rollLine(std::string_view text, const RollReading& reading);

// All a front end needs after a click.
struct Response {
    Outcome outcome = Outcome::Unchanged;
    Phase window = Phase::Title; // the window to show: the game's phase
    ShowReset reset = {};        // what that window puts back, when the click moved to it
    // The message to show over the window, modal, until one of its buttons is clicked.
    std::optional<Message> message = {};
    Shown shown = {}; // what the window shows, when there is something to draw
};

// Calls the core operation of the clicked control of the window on screen and says what to do
// next. A name the window does not have, a click for a window that is not on screen, any click
// but the message's buttons while a message is up, and a click the rules refuse change nothing.
// A message's button answers it: Yes to the card's Back question goes back to the hiring, and
// OK to "Merry Christmas!" ends the program.
Response click(Session& session, Phase window, const Click& click);

} // namespace zf
