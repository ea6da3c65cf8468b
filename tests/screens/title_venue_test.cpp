// SPDX-License-Identifier: MIT
// The title window's start and the venue window's click zones.

#include "screens_fixture.h"

#include <QLabel>

#include <cctype>

namespace zf::test {
namespace {

using TitleVenueTest = ScreensTest;

TEST_F(TitleVenueTest, bringItOnRollsEveryPerformerAndShowsTheVenues)
{
    click(Form1View::bringItOn);
    EXPECT_EQ(game.phase, Phase::VenueChoice);
    EXPECT_EQ(current().objectName(), "Form2");
    // The phase alone would not show that the rolls took place; the filled list of drawing powers
    // does.
    EXPECT_EQ(game.roster.drawval.size(), static_cast<std::size_t>(kRosterSize));
    EXPECT_EQ(text(Form2View::budget), "$85,000");
}

struct VenueClick {
    const char* what;
    QPoint point;
    int venueRow; // 0: the click chooses nothing
};

// GoogleTest finds this overload by the argument's type and names the point in words when a case
// fails.
void PrintTo(const VenueClick& c, std::ostream* os)
{
    *os << c.what;
}

class VenueClickTest : public ScreensTest, public ::testing::WithParamInterface<VenueClick> {};

TEST_P(VenueClickTest, aClickChoosesTheVenueOfTheZoneUnderItOrNothing)
{
    click(Form1View::bringItOn);
    clickAt(GetParam().point);
    // A miss must leave three things alone: the phase, the venue window as the one window on
    // screen, and the venue still unset.
    if (GetParam().venueRow == 0) {
        EXPECT_EQ(game.phase, Phase::VenueChoice);
        EXPECT_EQ(visibleWindows(), std::vector<GameWindow*>{flow->window(Phase::VenueChoice)});
        EXPECT_FALSE(game.venue.has_value());
        return;
    }
    const Venue& chosen = venueOfRow(GetParam().venueRow);
    // An ASSERT, since the next line reads through the optional venue, which may be empty if the
    // hiring never began.
    ASSERT_EQ(game.phase, Phase::Hiring);
    EXPECT_EQ(game.venue->venuename, chosen.venuename);
    EXPECT_EQ(text(Form3View::moneyleft), QString::number(yourbudget - chosen.hirecost));
    EXPECT_EQ(text(Form3View::numbooked), "0");
    EXPECT_EQ(text(Form3View::costing), "0");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Points, VenueClickTest,
    ::testing::Values(VenueClick{"the name of row 1", {150, 198}, 1},
                      VenueClick{"the capacity of row 2", {268, 230}, 2},
                      VenueClick{"the text 500 in row 3", {268, 262}, 3},
                      VenueClick{"the name of row 4", {120, 296}, 4},
                      VenueClick{"the hire cost of row 5", {380, 326}, 5},
                      VenueClick{"the lower 8 pixels of row 1", {268, 212}, 0},
                      VenueClick{"the right part of row 2's hire cost", {414, 230}, 0},
                      VenueClick{"between rows 3 and 4", {268, 280}, 0},
                      VenueClick{"the heading", {200, 50}, 0},
                      VenueClick{"the budget", {320, 384}, 0}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a case name, so "the name of
        // row 1" becomes "the_name_of_row_1". Two points must not come out with the same name.
        std::string name = info.param.what;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });
// clang-format on

TEST_F(TitleVenueTest, theVenueWindowLooksTheSameAfterBackAndAnyRowStartsTheHiringAfresh)
{
    click(Form1View::bringItOn);
    // Each label is noted as name=text in the order findChildren() gives, so a changed order fails
    // the comparison as well as a changed text. Positions and colours are not compared.
    QStringList before;
    for (const QLabel* label : current().findChildren<QLabel*>())
        before << label->objectName() + "=" + label->text();
    click(Form2View::zone(3));
    // Two clicks in the hiring grid give the way back something to forget; without them the checks
    // at the end would pass even if the earlier hiring were kept.
    clickCell(0);
    clickCell(1);
    click(Form3View::back);
    QStringList after;
    for (const QLabel* label : current().findChildren<QLabel*>())
        after << label->objectName() + "=" + label->text();
    EXPECT_EQ(after, before);
    click(Form2View::zone(3));
    EXPECT_EQ(text(Form3View::numbooked), "0");
    // This is the budget less the hire cost of venue 3: 85000 - 4000. A fee still held from the
    // first visit would make it smaller.
    EXPECT_EQ(text(Form3View::moneyleft), "81000");
    for (const ShownRow& row : shownRows())
        EXPECT_FALSE(row.yellow) << qPrintable(row.texts.join(' '));
}

} // namespace
} // namespace zf::test
