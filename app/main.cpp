// SPDX-License-Identifier: MIT
#include "artwork.h"
#include "command_line.h"
#include "desktop.h"
#include "game_state.h"
#include "random_source.h"
#include "screen_flow.h"
#include "start_up.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// From main() to the title window on screen: a few seconds on any desktop that answers.
constexpr std::chrono::seconds kStartUpLimit{10};

} // namespace

// The game: one game state and one source of chance for the life of the program, the title
// window centred, and the user-interface loop until the player quits.
int main(int argc, char* argv[])
{
    // Qt aborts when its platform cannot open a window, and waits for good on a display that
    // does not answer: find out first, and say what is missing.
    zf::StartUp startUp(kStartUpLimit);
    const zf::Desktop desktop = zf::probeDesktop(argc, argv);
    const zf::DesktopChoice choice = zf::chooseDesktop(desktop);
    if (!choice.missing.empty())
        startUp.fail(choice.missing);
    if (!choice.platform.empty())
        qputenv("QT_QPA_PLATFORM", choice.platform.c_str());
    startUp.trying(desktop.platform.value_or(choice.platform));

    // At fractional scale factors (1.25, 1.5) the windows keep their true size: the pictures
    // are rendered at the exact device pixel ratio, so they map one to one onto device pixels
    // and stay sharp, and text is drawn at the device's resolution. Rounding the factor would
    // make the fixed 792 x 573 windows a third too big at 1.5, or too small at 1.25.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("christmas-special"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zarnowforums.christmasspecial"));
    QApplication::setWindowIcon(zf::gameIcon());

    // What Qt has left of the arguments: the game's own options.
    const std::vector<std::string_view> arguments(argv, argv + argc);
    const zf::CommandLine line = zf::readCommandLine(arguments);
    if (!line.help.empty()) {
        std::fputs(line.help.c_str(), stdout);
        return 0;
    }
    if (!line.refusal.empty()) {
        std::fprintf(stderr, "%s\n", line.refusal.c_str());
        return 2;
    }

    zf::GameState game;
    // A roll holds the clock at its instant for every draw of every game; the roll itself is
    // kept nowhere.
    zf::ClockRandomSource random(
        line.rollInstant ? zf::ClockRandomSource::heldAt(*line.rollInstant)
                         : zf::ClockRandomSource::Clock(&zf::ClockRandomSource::timeOfDay));
    zf::ScreenFlow flow(game, random);
    flow.start();
    startUp.done();
    return QApplication::exec();
}
