/*
 * Turns facts already gathered about the desktop into a platform for Qt or a reason why no window
 * can open, making no connection itself.
 */
#include "desktop_check.h"

namespace zf {

namespace {

std::string xMissing(const Desktop& desktop)
{
    if (desktop.display.empty())
        return "DISPLAY is not set";
    return "the X display " + desktop.display + " cannot be opened";
}

// Holds only when waylandUsable is false: a reachable compositor then leaves the plugin as the
// sole cause.
std::string waylandMissing(const Desktop& desktop)
{
    if (desktop.waylandReachable)
        return "Qt's Wayland platform (package qt6-wayland) is not installed";
    if (desktop.waylandDisplay.empty())
        return "no Wayland display is running";
    return "the Wayland display " + desktop.waylandDisplay + " is not running";
}

bool waylandUsable(const Desktop& desktop)
{
    return desktop.waylandReachable && desktop.waylandPlugin;
}

} // namespace

DesktopChoice chooseDesktop(const Desktop& desktop)
{
    if (!desktop.qpaPlatform.empty()) {
        // The player's platform, with its options after ':' ("xcb:nograb") as Qt reads them.
        const std::string name = desktop.qpaPlatform.substr(0, desktop.qpaPlatform.find(':'));
        if (name == "xcb" && !desktop.xReachable)
            return {"", xMissing(desktop)};
        if (name == "wayland" && !waylandUsable(desktop))
            return {"", waylandMissing(desktop)};
        // Reached by a usable xcb or wayland and, unchecked, by any other name such as
        // "offscreen".
        return {"", ""};
    }
    if (desktop.xReachable)
        return {"xcb", ""};
    if (waylandUsable(desktop))
        return {"wayland", ""};
    // Neither works here, so both reasons are joined: "DISPLAY is not set and no Wayland display
    // is running".
    return {"", xMissing(desktop) + " and " + waylandMissing(desktop)};
}

std::string noDesktopLine(const DesktopChoice& choice)
{
    return "christmas-special: needs a graphical desktop: " + choice.missing;
}

} // namespace zf
