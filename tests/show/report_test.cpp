// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "game.h"
#include "named_case.h"
#include "show_fixture.h"
#include "show_run.h"
#include "state_printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zf {
namespace {

using test::ScriptedRandom;

// At the Zarnow Arena: draws add up to 1000 with 80 and 91 in match 7, abilities to 847
// (average 60.5) with 65 and 75 in match 7. Matches 1 and 7 are marked for side b.
test::ShowSetup arenaShow()
{
    // The first value picks the venue, and 4 comes out as the Zarnow Arena in the report. Each row
    // is name, draw, ability, and two rows in turn are sides a and b of one match, so Brenk and
    // Yorrick meet in match 7. The trailing empty braces leave the marks unset, which makes those
    // matches draw their winner.
    test::ShowSetup setup{4,
                          {{{"Osric Pelling", 70, 40},
                            {"Drumble2", 69, 79},
                            {"Plain QT", 69, 20},
                            {"Voltrax", 69, 99},
                            {"Ilvor", 69, 57},
                            {"Pilk", 69, 60},
                            {"Smooth Vin", 69, 61},
                            {"Gus", 69, 62},
                            {"Trundo", 69, 50},
                            {"Poltis", 69, 55},
                            {"Sentinel", 69, 62},
                            {"Tavo", 69, 62},
                            {"Brenk", 80, 65},
                            {"Yorrick", 91, 75}}},
                          {}};
    // Marks are indexed from 0, so index 0 is match 1 and index 6 is match 7.
    setup.marks[0] = WinnerMark::SideB;
    setup.marks[6] = WinnerMark::SideB;
    return setup;
}

// The draws of the Arena show: run-in in match 3 with the internet fan.
void scriptArenaShow(ScriptedRandom& random)
{
    // The script has to follow the order in which the show draws: run-in match, attendance, then
    // for each match a winner if it is unmarked, a text, and the run-in if it falls there. Int(6 *
    // r + 1) covers 1 to 6, so match 7 gets no run-in. For 3 the fraction is 2.5 / 6.
    random.addInt(3, 6, 1);          // runInMatch
    // The range is 3000 to 4000. Any value in it exceeds the 1500 places, which brings out both
    // the cap and the "(Sell-Out)" note in the report.
    random.addInt(3500, 1001, 3000); // attendance, capped at 1500
    random.addInt(27, 28);           // match 1, marked
    // An unmarked match takes two draws. The first gives 1 for side a or 2 for side b, from
    // fractions 0.25 and 0.75; the second picks the text.
    random.addInt(1, 2, 1);          // match 2: side a
    random.addInt(26, 27);
    random.addInt(2, 2, 1);         // match 3: side b
    // A used text leaves the pool, so n falls by one per match from 28 down to 22. The first two
    // matches took texts 27 and 26, which leaves index 24 still pointing at text 24.
    random.addInt(24, 26);          // Table Football
    // The template is drawn right after the text of the run-in match. Number 11 has no name to
    // fill in, so no performer is drawn after it.
    random.addInt(11, kRunInCount); // the internet fan
    random.addInt(1, 2, 1);         // match 4: side a
    random.addInt(0, 25);
    random.addInt(2, 2, 1); // match 5: side b
    random.addInt(0, 24);
    random.addInt(1, 2, 1); // match 6: side a
    random.addInt(5, 23);
    // Texts 0, 1, 7, 24, 26 and 27 are gone by now, so index 0 means text 2, the karaoke one.
    random.addInt(0, 22); // match 7, marked
}

// clang-format off
const std::vector<std::string> kArenaReport = {
    "ZARNOW FORUMS CHRISTMAS SHOW",
    "Sunday, 25th December 2005",
    "Live From The Zarnow Arena",
    "Attendence: 1500 (Sell-Out)",
    "",
    "MATCH 1",
    "Drumble2 defeated Osric Pelling in a best of 3 on Smackdown vs Raw. Osric Pelling insisted "
    "it wasn't fair that Drumble2 got to use a CAW with 4 more EXP points than his, but his total "
    "lack of skill was the only factor in this battle.",
    "(Match Quality = 59%)",
    "",
    "MATCH 2",
    "Plain QT defeated Voltrax in a game of Twister. In a rather worrying display, Voltrax seemed "
    "more intent on wrapping himself around Plain QT than putting left hand on green.",
    "(Match Quality = 59%)",
    "",
    "MATCH 3",
    "Pilk defeated Ilvor at Table Football. Ilvor's claims of offside were met with a deserving "
    "slap.",
    "After the match, an internet fan ran in and ROFL OMG WTF!",
    "(Match Quality = 58%)",
    "",
    "MATCH 4",
    "Smooth Vin defeated Gus in a chaotic snowball fight, which left both participants with very "
    "cold fingers.",
    "(Match Quality = 61%)",
    "",
    "MATCH 5",
    "Poltis defeated Trundo in a snowman making contest. Poltis's snowman was way better than "
    "Trundo's pitiful blob of snow.",
    "(Match Quality = 52%)",
    "",
    "MATCH 6",
    "Sentinel defeated Tavo in an ultra-competitive game of Musical Chairs. The judges blinked and "
    "missed the devious tactics of Sentinel, who yanked the last chair from under Tavo to win it.",
    "(Match Quality = 62%)",
    "",
    "MATCH 7",
    "Yorrick defeated Brenk in a sherry-fuelled karaoke showdown. My money's on Yorrick for next "
    "year's X-Factor. The fans pop big-time for Yorrick winning the Zarnow Forums Championship!",
    "(Match Quality = 70%)",
    "",
    "Show Rating: 75%", // 42.35, 56.35, 64.9, 69.9, 75.9
    "",
};
// clang-format on

// At Tesco's Car Park: every draw 50, abilities average 45 with 30 and 51 in match 7; every
// match marked; the run-in of match 4 is template 3, which names Smooth Vin of that match.
test::ShowSetup carParkShow()
{
    // Equal draws leave the abilities to make the difference between performers. Match 7 pairs 30
    // with 51 and its mark lets the weaker side win, which leads to the outraged crowd in the
    // report.
    test::ShowSetup setup{3,
                          {{{"Da Tank", 50, 20},
                            {"Harrower", 50, 99},
                            {"Gus", 50, 45},
                            {"KLW", 50, 45},
                            {"Rimskull", 50, 33},
                            {"Brenk", 50, 34},
                            {"Smooth Vin", 50, 60},
                            {"zim42", 50, 41},
                            {"Echo of Greatness", 50, 50},
                            {"Evershade", 50, 51},
                            {"QMR", 50, 35},
                            {"Tavo", 50, 36},
                            {"Trundo", 50, 30},
                            {"Voltrax", 50, 51}}},
                          {}};
    setup.marks = {WinnerMark::SideA, WinnerMark::SideB, WinnerMark::SideA, WinnerMark::SideB,
                   WinnerMark::SideA, WinnerMark::SideB, WinnerMark::SideA};
    return setup;
}

// Ten draws in all: two for the show, one text for each of the seven marked matches, and one
// run-in template. The trailing notes give the text's number in the full pool, which drifts from
// the drawn index as earlier texts are removed.
void scriptCarParkShow(ScriptedRandom& random)
{
    random.addInt(4, 6, 1);        // runInMatch
    random.addInt(347, 101, 300);  // attendance
    random.addInt(3, 28);          // text 3
    random.addInt(3, 27);          // text 4
    // Texts 3 and 4 have been removed, and both lie below this one, so index 20 reaches text 22.
    random.addInt(20, 26);         // text 22
    random.addInt(24, 25);         // text 27
    // The draw is used up even though the run-in is dropped, so leaving it out would shift the
    // later draws by one. The dropped run-in is why this report is one line shorter than the
    // other.
    random.addInt(3, kRunInCount); // Smooth Vin's template: skipped
    random.addInt(0, 24);          // text 0
    random.addInt(1, 23);          // text 2
    // With 0, 2, 3, 4, 22 and 27 gone, the pool starts 1, 5, 6, 7, 8, 9, 10, so index 6 is text
    // 10.
    random.addInt(6, 22);          // text 10
}

// clang-format off
const std::vector<std::string> kCarParkReport = {
    "ZARNOW FORUMS CHRISTMAS SHOW",
    "Sunday, 25th December 2005",
    "Live From Tesco's Car Park",
    "Attendence: 347",
    "",
    "MATCH 1",
    "Da Tank defeated Harrower in a mince pie eating contest. No need to ask 'who ate all the "
    "pies', one look at Da Tank's gut will answer that one.",
    "(Match Quality = 59%)",
    "",
    "MATCH 2",
    "KLW defeated Gus in a Christmas Tree decorating contest. It was a close battle, but KLW's "
    "choice of the extra sparkly tinsel ended up winning it.",
    "(Match Quality = 45%)",
    "",
    "MATCH 3",
    "Rimskull defeated Brenk in a game of Simon Says. A perplexed Brenk could only mutter 'who's "
    "Simon?' as Rimskull went on to victory.",
    "(Match Quality = 33%)",
    "",
    "MATCH 4",
    "zim42 defeated Smooth Vin in a best of 3 on Smackdown vs Raw. Smooth Vin insisted it wasn't "
    "fair that zim42 got to use a CAW with 4 more EXP points than his, but his total lack of "
    "skill was the only factor in this battle.",
    "(Match Quality = 50%)",
    "",
    "MATCH 5",
    "Echo of Greatness defeated Evershade in a chaotic snowball fight, which left both "
    "participants with very cold fingers.",
    "(Match Quality = 50%)",
    "",
    "MATCH 6",
    "Tavo defeated QMR in a sherry-fuelled karaoke showdown. My money's on Tavo for next year's "
    "X-Factor.",
    "(Match Quality = 35%)",
    "",
    "MATCH 7",
    "Trundo defeated Voltrax in a sprout peeling contest. Voltrax protested the loss, claiming "
    "tears in his eyes slowed him down. The not-too-bright lad just wouldn't listen when the "
    "judges explained that only happens with onions. The fans are outraged at Trundo winning the "
    "Zarnow Forums Championship. They're throwing bottles and toilet rolls into the ring!",
    "(Match Quality = 40%)",
    "",
    "Show Rating: 42%", // 31.5, 39.6, 44.6, 39.6, 42.6
    "",
};
// clang-format on

struct ReportCase : test::NamedCase<ReportCase> {
    std::function<test::ShowSetup()> setup;
    std::function<void(ScriptedRandom&)> script;
    // Not owned: it points at one of the report constants above, which live as long as the
    // program.
    const std::vector<std::string>* lines;
    std::string verdict;
};

class WholeReport : public ::testing::TestWithParam<ReportCase> {};

// Plays one scripted show on a game that still holds another show's results, then compares the
// report text and the state left behind. Stale values make a field that confirmShow forgets to
// reset show up as a difference.
TEST_P(WholeReport, matchesTheExpectedReportLineByLine)
{
    const ReportCase& c = GetParam();
    GameState game = test::bookedGame(c.setup());
    // Left over from an earlier show: none of it may survive.
    game.report << "ZARNOW FORUMS CHRISTMAS SHOW\r\nan earlier show\r\n";
    game.matchtypes = {"an earlier pool"};
    game.runInMatch = 6;
    game.verdictText = "an earlier verdict";
    ScriptedRandom random;
    c.script(random);
    test::MessageLog messages;

    ASSERT_TRUE(messages.take(confirmShow(game, random)));

    const std::vector<std::string> lines = test::crlfLines(game.report.text);
    const std::vector<std::string>& expected = *c.lines;
    // Stopping at the shorter list keeps the indexes valid and still reports the first differing
    // lines. A surplus or lack of lines is caught by the size check that follows.
    for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_TRUE(game.report.text.ends_with("%\r\n\r\n"));
    EXPECT_EQ(game.verdictText, c.verdict);
    EXPECT_EQ(game.phase, Phase::Results);
    // The full pool of 28 texts less one for each of the 7 matches. The planted pool of one entry
    // must have been replaced to get here.
    EXPECT_EQ(game.matchtypes.size(), 21u);
    EXPECT_TRUE(messages.shown.empty());
    // Leftover fractions mean that the show drew too seldom. Drawing too often already fails
    // inside ScriptedRandom.
    EXPECT_EQ(random.remaining(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shows, WholeReport,
    ::testing::Values(
        ReportCase{"WithARunInLineOf36Lines", arenaShow, scriptArenaShow, &kArenaReport,
                   "Santa Folbert thought that was a pretty good show, although he feels with a "
                   "little bit more effort it could have been great."},
        ReportCase{"WithASkippedRunInOf35Lines", carParkShow, scriptCarParkShow, &kCarParkReport,
                   "Santa Folbert thought that was a bad show. He is not happy with you, and now "
                   "he's in a bad mood."}),
    test::CaseName{});
// clang-format on

TEST(WholeReport, theFiguresOfTheArenaShowAreStored)
{
    GameState game = test::bookedGame(arenaShow());
    ScriptedRandom random;
    scriptArenaShow(random);
    test::MessageLog messages;
    ASSERT_TRUE(messages.take(confirmShow(game, random)));

    const ShowFigures& f = game.figures;
    EXPECT_EQ(game.runInMatch, 3);
    // Compared exactly, not within a tolerance. 1000 / 14 has to be stored rounded to 15
    // significant digits, because the plain double quotient differs from this literal in its last
    // bits.
    EXPECT_EQ(f.avedraw, 71.4285714285714);
    EXPECT_EQ(f.aveability, 60.5);
    // The average of the two draws in match 7, (80 + 91) / 2. The ability below is (65 + 75) / 2
    // in the same way.
    EXPECT_EQ(f.maineventdraw, 85.5);
    EXPECT_EQ(f.maineventability, 70);
    // The sum of 50, which is 70% of the average draw 1000 / 14, and 25.65, which is 30% of 85.5.
    EXPECT_EQ(f.drawpower, 75.65);
    EXPECT_EQ(f.attendance, 1500);
    EXPECT_EQ(f.winner, "Yorrick");
    EXPECT_EQ(f.loser, "Brenk");
    EXPECT_EQ(f.matchability, 70);
    // This is the step from 64.9 to 69.9 in the running totals noted beside the expected rating
    // line.
    EXPECT_EQ(f.titlewinner, 5);
    // The fraction is kept here, while the report cuts it off and prints 75%. The match qualities
    // are cut the same way, for instance 59.5 to 59%.
    EXPECT_EQ(f.showrating, 75.9);
}

// --- how many draws a show makes ------------------------------------------------------------

struct DrawCountCase : test::NamedCase<DrawCountCase> {
    bool marked;
    int runInMatch;
    int k;             // run-in template
    // With nullptr no name draw is scripted, so a show that asks for one runs out of fractions and
    // fails.
    const char* drawn; // the name drawn for "<run-in>", or nullptr
    // Written as a sum: 2 for the show, 7 or 14 for the matches, 1 or 2 for the run-in. An
    // unmarked show with a named run-in thus needs 2 + 14 + 2 = 18.
    std::size_t draws;
};

class DrawCount : public ::testing::TestWithParam<DrawCountCase> {};

// Builds a script of just the length the case expects and plays it to the end. One draw too many
// throws in ScriptedRandom, and one too few leaves a fraction over, so both directions are
// covered.
TEST_P(DrawCount, aShowAsksForExactlyTheDrawsItNeeds)
{
    const DrawCountCase& c = GetParam();
    test::ShowSetup setup = carParkShow();
    // The car park card has a mark on each match. Without them the seven matches must each draw a
    // winner, which adds 7 draws.
    if (!c.marked)
        setup.marks.fill(WinnerMark::None);
    GameState game = test::bookedGame(setup);
    ScriptedRandom random;
    random.addInt(c.runInMatch, 6, 1);
    // Attendance. Only the number of draws matters here, so 0.5 serves wherever the value has no
    // effect on how many follow.
    random.add(0.5);
    for (int n = 1; n <= kMatchCount; ++n) {
        if (!c.marked)
            random.add(0.5);
        random.add(0.5);
        // The run-in draws come after this match's text and before the next match's draws. Placed
        // elsewhere, the template number would be spent on another choice.
        if (n == c.runInMatch) {
            random.addInt(c.k, kRunInCount);
            // A template that names a performer takes a second draw over the whole roster. It is
            // spent even if the name turns out to be one of the match's own sides.
            if (c.drawn != nullptr)
                random.addInt(test::rosterIndex(c.drawn), kRosterSize);
        }
    }
    // Checks the script against the hand-written sum before the show runs, so that a slip in the
    // loop above is not taken for a fault of the rules.
    ASSERT_EQ(random.remaining(), c.draws);
    test::MessageLog messages;

    EXPECT_TRUE(messages.take(confirmShow(game, random)));
    EXPECT_EQ(random.remaining(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Shows, DrawCount,
    ::testing::Values(
        // Template 3 names Smooth Vin of match 4.
        DrawCountCase{"AllMarkedAndASkippedRunIn", true, 4, 3, nullptr, 2 + 7 + 1},
        DrawCountCase{"AllMarkedAndARunInWithoutPlaceholder", true, 2, 11, nullptr, 2 + 7 + 1},
        // Gus is side a of match 2: skipped after the name draw.
        DrawCountCase{"AllMarkedAndARunInDrawingASide", true, 2, 1, "Gus", 2 + 7 + 2},
        DrawCountCase{"UnmarkedWithARunInName", false, 6, 1, "Rimskull", 2 + 14 + 2},
        DrawCountCase{"UnmarkedWithTemplateFourInMatchOne", false, 1, 4, "zim42", 2 + 14 + 2},
        DrawCountCase{"UnmarkedWithTheWinnerOnlyTemplate", false, 5, 7, nullptr, 2 + 14 + 1}),
    test::CaseName{});
// clang-format on

// --- confirming the show ------------------------------------------------------------------------

class IncompleteCard : public ::testing::TestWithParam<int> {};

TEST_P(IncompleteCard, onlyShowsTheMessage)
{
    GameState game = test::bookedGame(carParkShow());
    // Slots count through the card with side a even and side b odd: 5 / 2 + 1 is match 3, and the
    // odd number makes it side b.
    const int slot = GetParam();
    ASSERT_TRUE(clearMatch(game, slot / 2 + 1));
    // Book the other side of the cleared match again, so only one slot is empty.
    const Side other = slot % 2 == 0 ? Side::B : Side::A;
    ASSERT_TRUE(openSlot(game, {slot / 2 + 1, other}));
    // Either freed performer will do, since the test needs only a filled slot.
    ASSERT_TRUE(pickPerformer(game, 0));
    ASSERT_FALSE(game.card.isComplete());

    // Recognisable values in the fields a show writes, so that a partial update before the
    // completeness check would show. The copy for comparison has to be taken after them.
    game.runInMatch = 6;
    game.report << "the last report";
    game.figures.avedraw = 1;
    game.figures.attendance = 2;
    game.figures.winner = "Gus";
    game.figures.showrating = 3;
    game.verdictText = "the last verdict";
    game.matchtypes = {"the last pool"};
    const GameState before = game;
    ScriptedRandom random; // any draw fails the test
    test::MessageLog messages;

    EXPECT_FALSE(messages.take(confirmShow(game, random)));

    // Stops the test here if no message came, because the next lines index the first one.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "You haven't finished booking the card yet!");
    EXPECT_EQ(messages.shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(game, before);
    EXPECT_EQ(random.drawn(), 0u);
}

// Slot 0 is m1a, 13 is m7b.
INSTANTIATE_TEST_SUITE_P(EmptySlot, IncompleteCard, ::testing::Values(0, 5, 12, 13));

} // namespace
} // namespace zf
