/*
 * Checks which display platform is chosen for a given desktop, and the words used when none will
 * do. Each DesktopCase hands one Desktop to chooseDesktop; whether X or Wayland can be reached and
 * whether the plugin is installed go in as plain flags, so the cases need no real display. The
 * answer is compared as a whole with the expected DesktopChoice: two empty strings leave the
 * player's own platform in force, otherwise one of them is filled, with the platform to use or
 * with what is missing. The last test pins the line built from the missing part.
 */
#include "desktop_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zf {

// Has to stand in DesktopChoice's own namespace, where googletest finds it by argument-dependent
// lookup when a comparison fails.
void PrintTo(const DesktopChoice& choice, std::ostream* out)
{
    *out << "{platform \"" << choice.platform << "\", missing \"" << choice.missing << "\"}";
}

} // namespace zf

namespace {

using zf::Desktop;
using zf::DesktopChoice;

// Named so that the rows below can be read. They are plain bools and would compile in the wrong
// position: the order is X reachable, Wayland reachable, plugin installed.
constexpr bool reachable = true;
constexpr bool unreachable = false;
constexpr bool plugin = true;
constexpr bool noPlugin = false;

struct DesktopCase {
    // Becomes the test's name, so it must be unique and hold only letters, digits and underscores.
    std::string name;
    Desktop desktop;
    DesktopChoice expected;
};

void PrintTo(const DesktopCase& desktopCase, std::ostream* out)
{
    *out << desktopCase.name;
}

class DesktopChoiceTest : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopChoiceTest, picksAPlatformThatCanShowTheWindowsOrSaysWhatIsMissing)
{
    EXPECT_EQ(zf::chooseDesktop(GetParam().desktop), GetParam().expected);
}

// A std::string, not a character array, because some cases join two of these texts with operator+.
const std::string noX = "DISPLAY is not set";
const std::string noWayland = "no Wayland display is running";
const std::string noWaylandPlugin = "Qt's Wayland platform (package qt6-wayland) is not installed";

INSTANTIATE_TEST_SUITE_P(
    EveryDesktop, DesktopChoiceTest,
    testing::Values(
        // The player's own platform is kept, even where X could be reached.
        DesktopCase{"playersOffscreenWithoutAnyDisplay",
                    {"offscreen", "", "", unreachable, unreachable, noPlugin}, {"", ""}},
        DesktopCase{"playersOffscreenBesideX",
                    {"offscreen", ":0", "", reachable, unreachable, plugin}, {"", ""}},
        DesktopCase{"playersWaylandInsteadOfXWayland",
                    {"wayland", ":0", "wayland-0", reachable, reachable, plugin}, {"", ""}},
        DesktopCase{"playersXcbWithItsOptions",
                    {"xcb:nograb", ":0", "", reachable, unreachable, noPlugin}, {"", ""}},
        // ... but a platform asked for that cannot open says so instead of aborting.
        DesktopCase{"playersXcbWithTheDisplayGone",
                    {"xcb", ":3", "", unreachable, reachable, plugin},
                    {"", "the X display :3 cannot be opened"}},
        DesktopCase{"playersXcbWithoutDisplay",
                    {"xcb:nograb", "", "", unreachable, unreachable, plugin}, {"", noX}},
        DesktopCase{"playersWaylandWithoutThePlugin",
                    {"wayland", "", "wayland-0", unreachable, reachable, noPlugin},
                    {"", noWaylandPlugin}},
        DesktopCase{"playersWaylandWithoutCompositor",
                    {"wayland", ":0", "", reachable, unreachable, plugin}, {"", noWayland}},
        // Left to the game: X wherever it can be reached, Wayland only where X cannot.
        DesktopCase{"anXSession", {"", ":0", "", reachable, unreachable, noPlugin}, {"xcb", ""}},
        DesktopCase{"aWaylandSessionWithXWayland",
                    {"", ":0", "wayland-0", reachable, reachable, plugin}, {"xcb", ""}},
        DesktopCase{"aWaylandSessionWithoutXWayland",
                    {"", "", "wayland-0", unreachable, reachable, plugin}, {"wayland", ""}},
        DesktopCase{"aWaylandSessionWithoutXWaylandOrThePlugin",
                    {"", "", "wayland-0", unreachable, reachable, noPlugin},
                    {"", noX + " and " + noWaylandPlugin}},
        DesktopCase{"noDisplayAtAll", {"", "", "", unreachable, unreachable, plugin},
                    {"", noX + " and " + noWayland}},
        DesktopCase{"bothDisplaysNamedButGone",
                    {"", ":7", "wayland-1", unreachable, unreachable, plugin},
                    {"", "the X display :7 cannot be opened and the Wayland display wayland-1 "
                         "is not running"}}),
    [](const testing::TestParamInfo<DesktopCase>& info) { return info.param.name; });

TEST(NoDesktopLine, namesTheGameAndWhatIsMissing)
{
    // The match is exact: a newline at the end would fail it.
    EXPECT_EQ(zf::noDesktopLine({"", "DISPLAY is not set"}),
              "christmas-special: needs a graphical desktop: DISPLAY is not set");
}

} // namespace
