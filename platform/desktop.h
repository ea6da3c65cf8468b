// SPDX-License-Identifier: MIT
#pragma once

// The start-up's look at the player's desktop before Qt, which aborts where it cannot open a
// window, picks its platform; only probeDesktop and platformPluginDirs ask the system or Qt.

#include <QStringList>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

// How far a display got when the start-up tried it, each try bounded in time.
enum class Reach {
    Closed, // nothing there, or it refused
    Silent, // it took the connection but did not answer in time, or its queue is full
    Open,   // it answered: a window can open there
};

// What the start-up finds out about the player's desktop.
struct Desktop {
    // The platforms Qt is asked for, as the player set them ("wayland;xcb"); none when the
    // player left the choice to the game.
    std::optional<std::string> platform;
    std::string display;        // the X display Qt opens; empty when none is named
    std::string waylandDisplay; // WAYLAND_DISPLAY; empty when unset
    std::string waylandSocket;  // WAYLAND_SOCKET; empty when unset
    Reach x = Reach::Closed;
    Reach wayland = Reach::Closed;
    bool waylandPlugin = false; // Qt's Wayland platform plugin is installed
};

// How the game starts on that desktop.
struct DesktopChoice {
    // The platform to ask Qt for; empty leaves the choice to Qt (and the player's
    // QT_QPA_PLATFORM). X is preferred wherever it can be reached, a Wayland session's
    // XWayland too: there the game places its windows itself, as Wayland does not let it.
    std::string platform;
    // Why no window can be shown, for the player; empty when the game can start.
    std::string missing;

    bool operator==(const DesktopChoice&) const = default;
};

// The platforms the player asked for as Qt reads them: the last `-platform` (or `--platform`)
// argument, else QT_QPA_PLATFORM when it is not empty; none otherwise.
std::optional<std::string> askedPlatform(std::span<const std::string_view> arguments,
                                         std::string_view qpaPlatform);

// The X display Qt's X platform opens: the last `-display` (or `--display`) argument, else
// DISPLAY.
std::string askedDisplay(std::span<const std::string_view> arguments, std::string_view display);

// The names in a list of platforms as Qt tries them in turn: entries split at ';', each
// name before its options (after ':'), in lower case. Qt skips the empty parts of both
// splits, so ":nograb" names the platform "nograb" and ";;" none.
std::vector<std::string> platformNames(std::string_view platforms);

// The player's platform is kept; where every platform asked for is X or Wayland and none of
// them can open, or where none was asked for and neither can, says what is missing instead.
DesktopChoice chooseDesktop(const Desktop& desktop);

// The one line the game prints before it ends with status 1, when something is missing:
// "christmas-special: needs a graphical desktop: <missing>".
std::string noDesktopLine(std::string_view missing);

// Looks at the player's desktop the way Qt is going to: the platform and the X display asked
// for by Qt's options or the environment, whether the X display answers, whether the Wayland
// compositor's socket takes a connection, and whether Qt's Wayland plugin is installed. No
// look waits longer than two seconds, however the display behaves.
Desktop probeDesktop(int argc, char* argv[]);

// Where Qt looks for its platform plugins, as it lists them before the application exists:
// QT_QPA_PLATFORM_PLUGIN_PATH, then "platforms" in each of its library paths (the folders of
// QT_PLUGIN_PATH, then its own).
QStringList platformPluginDirs();

} // namespace zf
