// SPDX-License-Identifier: MIT
// web_replay ROLL < CLICKS: plays natively, with the roll, the clicks a front end's test made
// (one a line, "WINDOW CONTROL INDEX", see replay.h) and prints what the results window shows
// then: the report, a line "--- verdict", the verdict. The browser tests compare it with the
// page's byte for byte. A refused roll or a line that is no click: the reason on stderr, and
// exit status 2.

#include "replay.h"
#include "roll.h"

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace zf;
    if (argc != 2) {
        std::cerr << "usage: web_replay ROLL < CLICKS\n";
        return 2;
    }
    const RollReading roll = readRoll(argv[1]);
    if (!roll.instant) {
        std::cerr << "web_replay: " << roll.refusal << '\n';
        return 2;
    }
    const test::ClickScript script = test::readClicks(std::cin);
    if (!script.problem.empty()) {
        std::cerr << "web_replay: " << script.problem << '\n';
        return 2;
    }
    std::cout << test::resultsText(test::replay(*roll.instant, script.clicks));
    return 0;
}
