// SPDX-License-Identifier: MIT
#include "desktop.h"
#include "named_case.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zf {

// Checks how a Qt platform is chosen, from tables of desktops written down as plain values. Each
// row of the first table gives chooseDesktop one Desktop and states the DesktopChoice it must
// return, and the second feeds argument lists and fallback values to askedPlatform and
// askedDisplay. Two plain tests pin how a platform list is split into names and how the refusal
// line is worded. PrintTo stands in namespace zf beside DesktopChoice because GoogleTest finds it
// by argument-dependent lookup, and a failed row then prints both strings in readable form.
void PrintTo(const DesktopChoice& choice, std::ostream* out)
{
    *out << "{platform \"" << choice.platform << "\", missing \"" << choice.missing << "\"}";
}

} // namespace zf

namespace {

using zf::Desktop;
using zf::DesktopChoice;
using zf::Reach;

// In a row the reach of X comes first and that of Wayland second: `silent, open` is an X display
// that does not answer beside a Wayland display that can be opened, and there the choice is
// "wayland".
constexpr Reach open = Reach::Open;
constexpr Reach closed = Reach::Closed;
// Neither closed nor silent counts as reachable, but the reason differs: for a named X display,
// closed reads "cannot be opened" and silent "does not answer".
constexpr Reach silent = Reach::Silent;
// The plugin column matters only where Wayland is wanted: anXSession has noPlugin and still gets
// "xcb".
constexpr bool plugin = true;
constexpr bool noPlugin = false;
// No request at all, which is not the same as a request for "": with X open on :0, notAsked makes
// the game pick "xcb", while an empty platform option leaves the choice empty and the matter to
// Qt.
const std::optional<std::string> notAsked;

// An aggregate filled by position: the name goes to the NamedCase base, then come the two members.
// The inner braces of `desktop` are positional too, so a reordered member of Desktop would change
// what the rows mean, without an error where the types still fit.
struct DesktopCase : zf::test::NamedCase<DesktopCase> {
    Desktop desktop;
    // Two empty strings mean that the player's request stands. A platform is filled in only where
    // the game picks one, a reason only where nothing usable can be opened, and no row expects
    // both.
    DesktopChoice expected;
};

class DesktopChoiceTest : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopChoiceTest, picksAPlatformThatCanShowTheWindowsOrSaysWhatIsMissing)
{
    // A mismatch is reported through PrintTo, with the parameter's case as the test's name.
    EXPECT_EQ(zf::chooseDesktop(GetParam().desktop), GetParam().expected);
}

// Reasons are joined by " and ". Without a request X's comes first; for a list they follow its
// order, and "wayland;xcb;wayland-egl" gives the Wayland reason once, though two entries share it.
const std::string noX = "DISPLAY is not set";
// For a desktop that names no Wayland display. A named one that is closed gives "the Wayland
// display wayland-1 is not running" instead.
const std::string noWayland = "no Wayland display is running";
// Expected where the compositor can be reached and only the plugin is lacking.
const std::string noWaylandPlugin = "Qt's Wayland platform (package qt6-wayland) is not installed";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryDesktop, DesktopChoiceTest,
    testing::Values(
        // The player's own platform is kept, even where X could be reached.
        DesktopCase{"playersOffscreenWithoutAnyDisplay",
                    {"offscreen", "", "", "", closed, closed, noPlugin}, {"", ""}},
        DesktopCase{"playersOffscreenBesideX",
                    {"offscreen", ":0", "", "", open, closed, plugin}, {"", ""}},
        DesktopCase{"playersWaylandInsteadOfXWayland",
                    {"wayland", ":0", "wayland-0", "", open, open, plugin}, {"", ""}},
        DesktopCase{"playersXcbWithItsOptions",
                    {"xcb:nograb", ":0", "", "", open, closed, noPlugin}, {"", ""}},
        DesktopCase{"playersXcbInCapitals", {"XCB", ":0", "", "", open, closed, noPlugin},
                    {"", ""}},
        // Qt's own fallback list: left to Qt when one of its platforms can open.
        DesktopCase{"fallbackListWhoseSecondOpens",
                    {"wayland;xcb", ":0", "", "", open, closed, plugin}, {"", ""}},
        DesktopCase{"fallbackListWithAPlatformOnlyQtTries",
                    {"xcb;offscreen", "", "", "", closed, closed, plugin}, {"", ""}},
        // Names Qt has no platform for, or none at all: Qt itself says it cannot start them.
        DesktopCase{"garbage", {"garbage", ":0", "", "", open, closed, plugin}, {"", ""}},
        DesktopCase{"anEmptyPlatformOption", {"", ":0", "", "", open, closed, plugin},
                    {"", ""}},
        // ... but a platform asked for that cannot open says so instead of aborting.
        DesktopCase{"playersXcbWithTheDisplayGone",
                    {"xcb", ":3", "", "", closed, open, plugin},
                    {"", "the X display :3 cannot be opened"}},
        DesktopCase{"playersXcbWithoutDisplay",
                    {"xcb:nograb", "", "", "", closed, closed, plugin}, {"", noX}},
        DesktopCase{"playersXcbOnAStoppedServer", {"xcb", ":3", "", "", silent, closed, plugin},
                    {"", "the X display :3 does not answer"}},
        DesktopCase{"playersWaylandWithoutThePlugin",
                    {"wayland", "", "wayland-0", "", closed, open, noPlugin},
                    {"", noWaylandPlugin}},
        DesktopCase{"playersWaylandWithoutCompositor",
                    {"wayland", ":0", "", "", open, closed, plugin}, {"", noWayland}},
        DesktopCase{"playersWaylandEglWithoutCompositor",
                    {"wayland-egl", ":0", "", "", open, closed, plugin}, {"", noWayland}},
        DesktopCase{"playersWaylandWithAFullQueue",
                    {"wayland", "", "wayland-1", "", closed, silent, plugin},
                    {"", "the Wayland display wayland-1 does not answer"}},
        DesktopCase{"fallbackListOfWhichNoneOpens",
                    {"wayland;xcb;wayland-egl", "", "", "", closed, closed, plugin},
                    {"", noWayland + " and " + noX}},
        // Left to the game: X wherever it can be reached, Wayland only where X cannot.
        DesktopCase{"anXSession", {notAsked, ":0", "", "", open, closed, noPlugin}, {"xcb", ""}},
        DesktopCase{"aWaylandSessionWithXWayland",
                    {notAsked, ":0", "wayland-0", "", open, open, plugin}, {"xcb", ""}},
        DesktopCase{"aWaylandSessionWithoutXWayland",
                    {notAsked, "", "wayland-0", "", closed, open, plugin}, {"wayland", ""}},
        DesktopCase{"aWaylandSessionWithAStoppedXWayland",
                    {notAsked, ":1", "wayland-0", "", silent, open, plugin}, {"wayland", ""}},
        DesktopCase{"aWaylandSessionWithoutXWaylandOrThePlugin",
                    {notAsked, "", "wayland-0", "", closed, open, noPlugin},
                    {"", noX + " and " + noWaylandPlugin}},
        DesktopCase{"noDisplayAtAll", {notAsked, "", "", "", closed, closed, plugin},
                    {"", noX + " and " + noWayland}},
        DesktopCase{"aHandedOverWaylandSocketThatIsNotOpen",
                    {notAsked, "", "", "77", closed, closed, plugin},
                    {"", noX + " and the Wayland socket 77 is not open"}},
        DesktopCase{"aSilentXDisplay", {notAsked, ":5", "", "", silent, closed, plugin},
                    {"", "the X display :5 does not answer and " + noWayland}},
        DesktopCase{"bothDisplaysNamedButGone",
                    {notAsked, ":7", "wayland-1", "", closed, closed, plugin},
                    {"", "the X display :7 cannot be opened and the Wayland display wayland-1 "
                         "is not running"}}),
    zf::test::CaseName{});
// clang-format on

// Qt's options, read as Qt reads them: the last one wins, "--" is the same as "-", and an
// option without its value at the end counts for nothing.
struct OptionCase : zf::test::NamedCase<OptionCase> {
    // Begins with the program's name, which is skipped: {"-platform", "game"} asks for nothing.
    std::vector<std::string_view> arguments;
    // Used when no -platform option carries a value. Empty here means not asked, unlike an empty
    // value given to the option.
    std::string_view qpaPlatform;
    // Holds "" when the option was given an empty value, which still overrides "xcb" from the
    // environment.
    std::optional<std::string> platform;
    std::string_view display;
    // The last display option wins over `display`: "--display :2 -display :3" gives ":3".
    std::string askedDisplay;
};

class OptionTest : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionTest, readsThePlatformAndTheDisplayQtUses)
{
    const OptionCase& c = GetParam();
    // Both readers get the same list, so a row also shows that each passes over the other's
    // option: in optionsWithoutValues the display is ":1", while the trailing -platform leaves
    // "xcb" standing.
    EXPECT_EQ(zf::askedPlatform(c.arguments, c.qpaPlatform), c.platform);
    EXPECT_EQ(zf::askedDisplay(c.arguments, c.display), c.askedDisplay);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    QtsOptions, OptionTest,
    testing::Values(
        OptionCase{"nothing", {"game"}, "", notAsked, "", ""},
        OptionCase{"theEnvironment", {"game"}, "wayland;xcb", "wayland;xcb", ":0", ":0"},
        OptionCase{"optionsOverTheEnvironment",
                   {"game", "-platform", "xcb", "-display", ":1"}, "offscreen", "xcb", ":0",
                   ":1"},
        OptionCase{"theLastOptions",
                   {"game", "-platform", "xcb", "--platform", "garbage", "--display", ":2",
                    "-display", ":3"},
                   "", "garbage", "", ":3"},
        OptionCase{"anEmptyPlatformOption", {"game", "-platform", ""}, "xcb", "", ":0", ":0"},
        OptionCase{"optionsWithoutValues", {"game", "-display", ":1", "-platform"}, "xcb",
                   "xcb", ":0", ":1"},
        OptionCase{"theProgramNameIsNoOption", {"-platform", "game"}, "", notAsked, "", ""}),
    zf::test::CaseName{});
// clang-format on

// As Qt 6.4 reads them, skipping the empty parts at ';' and at ':', so that an entry without a
// name names the platform of its first option (the start-up check plays ":xcb" on X).
TEST(PlatformNames, areTheEntriesInLowerCaseWithoutTheirOptionsAsQtReadsThem)
{
    using Names = std::vector<std::string>;
    EXPECT_EQ(zf::platformNames("wayland;xcb"), (Names{"wayland", "xcb"}));
    // Splitting at ';' gives "XCB:nograb", an empty part and "Wayland-EGL:". The empty part is
    // dropped, and the others lose what follows their ':'.
    EXPECT_EQ(zf::platformNames("XCB:nograb;;Wayland-EGL:"), (Names{"xcb", "wayland-egl"}));
    // A blank neither separates names nor is trimmed away.
    EXPECT_EQ(zf::platformNames("x cb"), (Names{"x cb"}));
    EXPECT_EQ(zf::platformNames(";:nograb;"), (Names{"nograb"}));
    // An empty text gives an empty list, not a list with one empty name.
    EXPECT_EQ(zf::platformNames(""), Names{});
}

TEST(NoDesktopLine, namesTheGameAndWhatIsMissing)
{
    // The reason is appended as it stands, so the fragments above carry no capital of their own
    // and no full stop.
    EXPECT_EQ(zf::noDesktopLine("DISPLAY is not set"),
              "christmas-special: needs a graphical desktop: DISPLAY is not set");
}

} // namespace
