// SPDX-License-Identifier: MIT
// Plays natively the clicks a browser test made in the page, with the same held clock, and
// prints what the results window shows: the report, a line "--- verdict", the verdict. The
// page's test compares both byte for byte.
//
// Input, one item a line:
//   clock N            every draw reads a clock held at N (the page's holdClockForTests)
//   click NAME INDEX   a click on the control NAME of the window on screen
//   answer yes|no      the answer to the next Yes/No question

#include "fakes.h"
#include "form5_view.h"
#include "random_source.h"
#include "window_view.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::uint64_t g_heldClock = 0;
std::uint64_t heldClock()
{
    return g_heldClock;
}

} // namespace

int main()
{
    using namespace zf;
    GameState game;
    std::unique_ptr<ClockRandomSource> random;
    test::FakeMessageBox messages;
    test::FakeProgramEnd end;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "clock") {
            words >> g_heldClock;
            random = std::make_unique<ClockRandomSource>(&heldClock);
        } else if (what == "answer") {
            std::string answer;
            words >> answer;
            messages.answer(answer == "yes" ? Answer::Yes : Answer::No);
        } else if (what == "click" && random) {
            std::string name;
            int index = 0;
            words >> name >> index;
            Session session{game, *random, messages, end};
            click(session, game.phase, {name, index});
        } else if (!what.empty()) {
            std::cerr << "replay: cannot read \"" << line << "\"\n";
            return 2;
        }
    }
    const Form5View::Shown shown = Form5View::shown(game);
    std::cout << shown.report << "--- verdict\n" << shown.verdict;
    return 0;
}
