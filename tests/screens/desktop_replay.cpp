// SPDX-License-Identifier: MIT
// desktop_replay ROLL < CLICKS: plays a front end's clicks (one a line, "WINDOW CONTROL INDEX",
// see replay.h) by mouse on the game's own windows with the roll, as the game plays with
// --roll, and prints what the results window then shows: the report, a line "--- verdict", the
// verdict, as web_replay prints it. A refused roll or a line that is no click: the reason on
// stderr, and exit status 2; a click that found nothing to land on, or a message left
// unanswered: the report all the same, the problem on stderr, and exit status 1.

#include "replay.h"
#include "runtime_dir.h"
#include "script_player.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    using namespace zf;
    const auto input = test::readReplayInput("desktop_replay", argc, argv, std::cin);
    if (!input)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto runtimeDir = test::privateRuntimeDir();
    QApplication app(argc, argv);
    test::ScriptPlayer player(input->instant, input->clicks);
    player.play();
    std::cout << player.resultsShown();
    for (const std::string& problem : player.problems())
        std::cerr << "desktop_replay: " << problem << '\n';
    return player.problems().empty() ? 0 : 1;
}
