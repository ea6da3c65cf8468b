// SPDX-License-Identifier: MIT
#pragma once

// Play-throughs that the tests of every front end play alike. Each starts from a fresh game
// played with a named roll; each step is one click and what the player sees after it.
//
// - The views test plays them through click() (tests/views/scenario_test.cpp).
// - scenario_table prints them as JSON for the browser tests:
//     [{"name": "...", "roll": "...", "steps": [{"window": "Form3", "control": "grid",
//       "index": 3, "then": {"window": "Form3", "message": null, "ended": false,
//       "texts": {"numbooked": "1", ...}}}, ...]}, ...]
// - The desktop plays scenarios() by mouse: a ScreenFlow over a fresh GameState with one
//   ClockRandomSource(ClockRandomSource::heldAt(*readRoll(s.roll).instant)) for the whole
//   scenario, then for each step a click on the control named step.control of the window
//   windowName(step.window) that is on screen. A step on a message's button ("OK", "Yes",
//   "No") is its answer: the flow's Ask records the message and answers with the button of
//   the next such step, after making any clicks of the steps before it, which land beneath
//   the message. Then it compares the window on screen, the message up and each of
//   then.texts with what the control shows.
//
// A step's index is the hiring grid's row, the card picker's entry, or for "Go" (Label9) the
// entry chosen in the sort drop-down just before the click; 0 for every other control.

#include "game_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zf::test {

// What the player sees after a step.
struct Seen {
    Phase window; // the window on screen (after the end: the last one shown)
    // The text of the message up over the window, if one is.
    std::optional<std::string_view> message = std::nullopt;
    // Some of the window's controls, by name, and the text each shows; others are not checked.
    // numbooked, costing, moneyleft: the hiring counters; Combo1: the sort entry shown;
    // grid: the first cells of its rows, one a line (joined by "\n"); m1a .. m7b: the slots;
    // List1: the picker's entries one a line while it is up, "" while it is not; Text1: the
    // report, every line ending in "\n"; Label1: the verdict.
    std::vector<std::pair<std::string_view, std::string>> texts = {};
    bool ended = false; // the program has ended
};

struct Step {
    Phase window;             // the window clicked
    std::string_view control; // as in views, a message's button, or kCloseBox
    int index = 0;
    Seen then;
};

struct Scenario {
    std::string_view name;
    std::string_view roll;
    std::vector<Step> steps;
};

const std::vector<Scenario>& scenarios();

} // namespace zf::test
