// SPDX-License-Identifier: MIT
// The control tables and the venue captions.

#include "form2_view.h"
#include "form3_view.h"
#include "form4_view.h"
#include "window_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace zf {
namespace {

constexpr Phase kWindows[] = {Phase::Title, Phase::VenueChoice, Phase::Hiring, Phase::Card,
                              Phase::Results};

// A front end finds a control by its name: within a window no two share one, and each lies
// wholly inside the client area.
TEST(TablesTest, everyControlHasItsOwnNameInItsWindowAndLiesInsideTheClientArea)
{
    for (Phase window : kWindows) {
        std::set<std::string> names;
        for (const Control& c : controlsOf(window)) {
            SCOPED_TRACE(std::string(windowName(window)) + "." + c.name);
            EXPECT_TRUE(names.insert(c.name).second) << "a second control of this name";
            EXPECT_GE(c.rect.left, 0);
            EXPECT_GE(c.rect.top, 0);
            EXPECT_GT(c.rect.width, 0);
            EXPECT_GT(c.rect.height, 0);
            EXPECT_LE(c.rect.left + c.rect.width, kClientWidth);
            EXPECT_LE(c.rect.top + c.rect.height, kClientHeight);
        }
    }
}

// A control whose click carries a drop-down's entry names a drop-down of its own window made
// before it, so that a front end finds it when it wires the click (the hiring "Go").
TEST(TablesTest, aControlTakesItsIndexFromADropDownMadeBeforeItInItsWindow)
{
    for (Phase window : kWindows) {
        std::set<std::string> dropDowns;
        for (const Control& c : controlsOf(window)) {
            if (c.style == Style::DropDown)
                dropDowns.insert(c.name);
            if (c.indexFrom != nullptr) {
                EXPECT_TRUE(takesClicks(c.style)) << c.name;
                EXPECT_EQ(dropDowns.count(c.indexFrom), 1u)
                    << c.name << " takes its index from " << c.indexFrom;
            }
        }
    }
    EXPECT_EQ(std::string_view(Form3View::go.indexFrom), Form3View::sortKey.name);
}

// The colours the windows have always had, which the window tests read from here.
TEST(TablesTest, theColoursOfTheButtonsTheArrowsAndTheGridRowsAreTheWindowsOwn)
{
    EXPECT_EQ(kButtonBack, (Rgb{0x00, 0x00, 0x40}));
    EXPECT_EQ(Form4View::arrowBack(true), (Rgb{0xC0, 0xC0, 0x00}));
    EXPECT_EQ(Form4View::arrowBack(false), kButtonBack);
    EXPECT_EQ(Form3View::kHiredBack, (Rgb{0xFF, 0xFF, 0x00}));
    EXPECT_EQ(Form3View::kFreeBack, (Rgb{0xFF, 0xFF, 0xFF}));
}

// The venue window's figures are the venue table's, written as the window has always shown
// them.
TEST(TablesTest, theVenueCaptionsAreTheVenueTablesFiguresWithThousandsSeparators)
{
    // clang-format off
    const std::pair<const char*, std::string_view> captions[] = {
        {"Label11", "10"},    {"Label12", "$50"},     {"Label14", "30"},
        {"Label15", "$150"},  {"Label17", "500"},     {"Label18", "$4,000"},
        {"Label3", "1,500"},  {"Label4", "$12,000"},  {"Label8", "5,000"},
        {"Label9", "$40,000"}, {"Label20", "$85,000"},
    };
    // clang-format on
    const std::vector<Control>& controls = controlsOf(Phase::VenueChoice);
    for (const auto& [name, text] : captions) {
        const auto found = std::find_if(controls.begin(), controls.end(), [&](const Control& c) {
            return c.name == std::string_view(name);
        });
        ASSERT_NE(found, controls.end()) << name;
        EXPECT_EQ(found->text, text) << name;
    }
}

struct ThousandsCase {
    long long value;
    std::string_view prefix;
    std::string_view expected;
};

TEST(TablesTest, withThousandsPutsACommaBetweenEveryGroupOfThreeDigits)
{
    // clang-format off
    const ThousandsCase cases[] = {
        {0, "", "0"},           {7, "", "7"},
        {999, "", "999"},       {1000, "", "1,000"},
        {85000, "$", "$85,000"}, {100000, "", "100,000"},
        {1234567, "", "1,234,567"}, {-1500, "", "-1,500"},
    };
    // clang-format on
    for (const ThousandsCase& c : cases)
        EXPECT_EQ(withThousands(c.value, c.prefix).text(), c.expected) << c.value;
}

} // namespace
} // namespace zf
