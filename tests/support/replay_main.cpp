// SPDX-License-Identifier: MIT
// web_replay ROLL < CLICKS: plays natively, with the roll, the clicks a front end's test made
// (one a line, "WINDOW CONTROL INDEX", see replay.h) and prints what the results window shows
// then: the report, a line "--- verdict", the verdict. The browser tests compare it with the
// page's byte for byte. A refused roll or a line that is no click: the reason on stderr, and
// exit status 2.

#include "replay.h"

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace zf;
    const auto input = test::readReplayInput("web_replay", argc, argv, std::cin);
    if (!input)
        return 2;
    std::cout << test::resultsText(test::replay(input->instant, input->clicks));
    return 0;
}
