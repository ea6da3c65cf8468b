#pragma once

#include <string>

namespace zf {

// What the start-up finds out about the player's desktop before Qt picks its platform, which
// ends the program in an abort when it cannot open a window.
struct Desktop {
    std::string qpaPlatform;       // QT_QPA_PLATFORM as the player set it; empty when unset
    std::string display;           // DISPLAY; empty when unset
    std::string waylandDisplay;    // WAYLAND_DISPLAY; empty when unset
    bool xReachable = false;       // a connection to the X display opens
    bool waylandReachable = false; // the Wayland compositor's socket takes a connection
    bool waylandPlugin = false;    // Qt's Wayland platform plugin is installed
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

DesktopChoice chooseDesktop(const Desktop& desktop);

// The one line the game prints before it ends with status 1 when `choice.missing` is not
// empty: "christmas-special: needs a graphical desktop: <missing>".
std::string noDesktopLine(const DesktopChoice& choice);

} // namespace zf
