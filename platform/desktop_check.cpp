// SPDX-License-Identifier: MIT
#include "desktop.h"

#include <algorithm>

namespace zf {

namespace {

// Expects an X display that is not Open: whatever is neither unnamed nor Silent is reported as one
// that cannot be opened.
std::string xMissing(const Desktop& desktop)
{
    if (desktop.display.empty())
        return "DISPLAY is not set";
    if (desktop.x == Reach::Silent)
        return "the X display " + desktop.display + " does not answer";
    return "the X display " + desktop.display + " cannot be opened";
}

std::string waylandMissing(const Desktop& desktop)
{
    // Called when waylandUsable() is false, so an open connection leaves the plugin as the one
    // thing lacking.
    if (desktop.wayland == Reach::Open)
        return "Qt's Wayland platform (package qt6-wayland) is not installed";
    // Tested before the display's name, since probeDesktop looks at WAYLAND_SOCKET first and then
    // ignores WAYLAND_DISPLAY.
    if (!desktop.waylandSocket.empty())
        return "the Wayland socket " + desktop.waylandSocket + " is not open";
    if (desktop.waylandDisplay.empty())
        return "no Wayland display is running";
    if (desktop.wayland == Reach::Silent)
        return "the Wayland display " + desktop.waylandDisplay + " does not answer";
    return "the Wayland display " + desktop.waylandDisplay + " is not running";
}

bool waylandUsable(const Desktop& desktop)
{
    return desktop.wayland == Reach::Open && desktop.waylandPlugin;
}

// Qt's Wayland platform comes in several plugins: "wayland", "wayland-egl" and the like.
bool isWayland(std::string_view name)
{
    return name.starts_with("wayland");
}

// Changes A to Z alone, whatever the locale; other bytes pass through.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The parts are views into text, which must outlive them. For ":nograb" split at ':', the first
// pass finds an empty part and drops the colon, the second takes "nograb" up to the end.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            parts.push_back(text.substr(0, end));
        // After the last part there is no separator to skip, and min() keeps the removal within
        // the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

// The value of the last option `name` (or `-name`) that has one, as Qt reads its own options.
std::optional<std::string> lastOption(std::span<const std::string_view> arguments,
                                      std::string_view name)
{
    std::optional<std::string> value;
    // Starts past the program's name and stops before the last argument, which has no value after
    // it: a trailing "-platform" is ignored.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        // Stepping i onto the value keeps it from being read as the option itself. A later match
        // overwrites an earlier one.
        if (argument == name)
            value = std::string(arguments[++i]);
    }
    return value;
}

// Every reason once, in the order found.
std::string joined(const std::vector<std::string>& reasons)
{
    std::string text;
    for (auto reason = reasons.begin(); reason != reasons.end(); ++reason) {
        // Looks for the reason among those before it, so "xcb;xcb" names the X display's trouble
        // once.
        if (std::find(reasons.begin(), reason, *reason) == reason)
            text += (text.empty() ? "" : " and ") + *reason;
    }
    return text;
}

} // namespace

std::optional<std::string> askedPlatform(std::span<const std::string_view> arguments,
                                         std::string_view qpaPlatform)
{
    // An option with an empty value still wins over the environment, because the test is whether
    // it was given.
    if (std::optional<std::string> option = lastOption(arguments, "-platform"))
        return option;
    if (qpaPlatform.empty())
        return std::nullopt;
    return std::string(qpaPlatform);
}

std::string askedDisplay(std::span<const std::string_view> arguments, std::string_view display)
{
    return lastOption(arguments, "-display").value_or(std::string(display));
}

std::vector<std::string> platformNames(std::string_view platforms)
{
    std::vector<std::string> names;
    for (std::string_view entry : split(platforms, ';')) {
        const std::vector<std::string_view> parts = split(entry, ':');
        // An entry of colons alone has no parts, and front() needs one.
        if (parts.empty())
            continue;
        std::string name(parts.front());
        std::transform(name.begin(), name.end(), name.begin(), asciiLower);
        names.push_back(name);
    }
    return names;
}

DesktopChoice chooseDesktop(const Desktop& desktop)
{
    if (desktop.platform) {
        // Qt tries the player's platforms in turn. One that can open, or one that only Qt
        // knows how to try, is left to Qt.
        std::vector<std::string> reasons;
        // The first name that can open, or is neither X nor Wayland, ends the loop and discards
        // the reasons gathered. "wayland;xcb" with X open thus starts, though Wayland was found
        // unusable first.
        for (const std::string& name : platformNames(*desktop.platform)) {
            if (name == "xcb" && desktop.x != Reach::Open)
                reasons.push_back(xMissing(desktop));
            else if (isWayland(name) && !waylandUsable(desktop))
                reasons.push_back(waylandMissing(desktop));
            else
                return {"", ""};
        }
        // A list without names, such as ";;", also ends here: with no reasons, missing is empty
        // and the choice stays with Qt.
        return {"", joined(reasons)};
    }
    if (desktop.x == Reach::Open)
        return {"xcb", ""};
    if (waylandUsable(desktop))
        return {"wayland", ""};
    // Both checks above have failed by now, which is what the two helpers rely on.
    return {"", xMissing(desktop) + " and " + waylandMissing(desktop)};
}

std::string noDesktopLine(std::string_view missing)
{
    return "christmas-special: needs a graphical desktop: " + std::string(missing);
}

} // namespace zf
