// SPDX-License-Identifier: MIT
#include "fakes.h"
#include "named_case.h"
#include "show_fixture.h"
#include "show_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>

namespace zf {
namespace {

using test::Entrant;

// Checks a single match from the bottom up: filling placeholders into a text, drawing a story from
// the shrinking pool, choosing the winner, and adding a run-in line. The steps communicate through
// GameState: the winner and loser in its figures feed both the story and the run-in, and the
// report collects the output. Random draws are scripted in the order the code asks for them, which
// is winner, story, run-in template, run-in name. Tests end by checking that no scripted draw is
// left, so a draw that is dropped shows up as a failure.
std::size_t occurrences(std::string_view text, std::string_view what)
{
    // Counts matches that do not overlap, because the search resumes behind the match just found.
    // The searched string must not be empty: an empty one is found again at the same position and
    // the loop would not end.
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// --- filling in placeholders -----------------------------------------------------------------

// A text, the two strings a fill-in takes (what and with, or winner and loser) and the result.
struct FillCase {
    std::string text;
    std::string first;
    std::string second;
    std::string result;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// FillCase. Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ReplaceAll : public ::testing::TestWithParam<FillCase> {};

TEST_P(ReplaceAll, replacesEveryCaseSensitiveOccurrenceOnce)
{
    const FillCase& c = GetParam();
    // The replacement may itself contain the searched text, as in "<winner>!" filled with
    // "<winner><winner>". The search must go on behind what was inserted, or it would find its own
    // output again and never finish.
    EXPECT_EQ(replaceAll(c.text, c.first, c.second), c.result);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAll,
    ::testing::Values(FillCase{"<winner> and <winner>", "<winner>", "Gus", "Gus and Gus"},
                      FillCase{"<winner><winner>", "<winner>", "Ilvor", "IlvorIlvor"},
                      FillCase{"no placeholder", "<winner>", "Gus", "no placeholder"},
                      FillCase{"<Winner> stays", "<winner>", "Gus", "<Winner> stays"},
                      FillCase{"<winner>!", "<winner>", "<winner><winner>",
                                  "<winner><winner>!"},
                      FillCase{"a<run-in>b<run-in>", "<run-in>", "", "ab"}));
// clang-format on

class StoryFill : public ::testing::TestWithParam<FillCase> {};

// The winner first, then the loser in what that left: names holding '<' or a stray '<' in the
// story show the order.
TEST_P(StoryFill, givesWhatReplacingTheWinnerAndThenTheLoserGives)
{
    const FillCase& c = GetParam();
    // Traced for "<lo<winner> and <loser>" with winner "ser>": the first pass gives "<loser> and
    // <loser>", the second "Tavo and Tavo". In the other direction, a loser named "<winner>" stays
    // as it is, since the winner pass is already over.
    EXPECT_EQ(fillInStory(c.text, c.first, c.second), c.result);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, StoryFill,
    ::testing::Values(
        FillCase{"<winner> beat <loser>. <winner>'s win", "Gus", "Tavo",
                      "Gus beat Tavo. Gus's win"},
        FillCase{"a < b: <winner> beat <loser>", "Gus", "Tavo", "a < b: Gus beat Tavo"},
        FillCase{"<winner> beat <loser>", "a<loser>b", "Tavo", "aTavob beat Tavo"},
        FillCase{"<lo<winner> and <loser>", "ser>", "Tavo", "Tavo and Tavo"},
        FillCase{"<loser> lost to <winner>", "Gus", "<winner>", "<winner> lost to Gus"},
        FillCase{"<winner> beat <loser>", "< Click To Book >", "Tavo",
                      "< Click To Book > beat Tavo"},
        FillCase{"no names", "Gus", "Tavo", "no names"}));
// clang-format on

TEST(StoryTexts, allDifferAndEachStartsWithTheWinnerAndNamesTheLoser)
{
    // A set drops equal texts, so its size matches the list's size only when no story appears
    // twice.
    const std::set<std::string_view> distinct(kMatchTypes.begin(), kMatchTypes.end());
    EXPECT_EQ(distinct.size(), kMatchTypes.size());
    for (std::string_view text : kMatchTypes) {
        // The space behind "<loser>" belongs to the check: the name has to stand as a word of its
        // own in the sentence.
        EXPECT_TRUE(text.starts_with("<winner> defeated <loser> ")) << text;
        EXPECT_EQ(occurrences(text, "<run-in>"), 0u) << text;
    }
}

// How often each placeholder occurs in one run-in template. The first count also tells whether
// addRunIn has to draw a roster name for that template.
struct TemplatePlaceholders {
    std::size_t runIns;
    std::size_t winners;
};

TEST(RunInTemplates, holdTheirPlaceholdersAndAreTheGamesStartingList)
{
    // Template 1 names the run-in three times and the winner twice, 4 and 5 the run-in only,
    // 7 the winner twice only; the other ten hold none.
    // clang-format off
    constexpr std::array<TemplatePlaceholders, kRunInCount> expected = {{
        {0, 0}, {3, 2}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 0},
        {0, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    }};
    // clang-format on
    const GameState game;
    // Stops the test here if the sizes differ, because the loop indexes both lists with the same
    // k.
    ASSERT_EQ(game.runins.size(), kRunIns.size());
    for (std::size_t k = 0; k < kRunIns.size(); ++k) {
        // A fresh GameState must start with the same templates in the same order, since a drawn
        // number is used as an index into this list.
        EXPECT_EQ(game.runins[k], kRunIns[k]);
        EXPECT_TRUE(kRunIns[k].starts_with("After the match, ")) << k;
        EXPECT_EQ(occurrences(kRunIns[k], "<run-in>"), expected[k].runIns) << k;
        EXPECT_EQ(occurrences(kRunIns[k], "<winner>"), expected[k].winners) << k;
        // No template names the loser, so the expected run-in lines depend on the winner and the
        // drawn name alone.
        EXPECT_EQ(occurrences(kRunIns[k], "<loser>"), 0u) << k;
    }
}

// --- the story sentence ------------------------------------------------------------------------

struct StoryCase {
    // Index into the full pool, and therefore also into kMatchTypes, because the test draws right
    // after a refill.
    int k;
    std::string winner;
    std::string loser;
    std::string sentence;
};

void PrintTo(const StoryCase& c, std::ostream* os)
{
    *os << "text " << c.k;
}

class Story : public ::testing::TestWithParam<StoryCase> {};

TEST_P(Story, theDrawnTextIsFilledInAndLeavesThePool)
{
    const StoryCase& c = GetParam();
    GameState game;
    // The pool has to be filled before a story is drawn; the test relies on all kMatchTypeCount
    // texts being there in their original order.
    refillMatchTypes(game);
    game.figures.winner = c.winner;
    game.figures.loser = c.loser;
    test::ScriptedRandom random;
    // Scripts a whole number instead of a raw fraction: the wanted value, then how many choices
    // there are, then the lowest choice, which is 0 when left out. The count has to equal the
    // current pool size.
    random.addInt(c.k, kMatchTypeCount);

    creatematchtype(game, random);

    EXPECT_EQ(game.matchTypeText, c.sentence);
    // Builds the expected pool by removing just text k. Comparing whole lists also pins the order
    // of the remaining texts: after text 1 is taken, index 1 means text 2, and later draws of a
    // show depend on that shift.
    std::vector<std::string_view> rest(kMatchTypes.begin(), kMatchTypes.end());
    rest.erase(rest.begin() + c.k);
    EXPECT_EQ(game.matchtypes, rest);
    EXPECT_EQ(random.remaining(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, Story,
    ::testing::Values(
        StoryCase{0, "Gus", "Tavo",
                  "Gus defeated Tavo in a chaotic snowball fight, which left both participants "
                  "with very cold fingers."},
        StoryCase{1, "Pilk", "Ilvor",
                  "Pilk defeated Ilvor in a snowman making contest. Pilk's snowman was way "
                  "better than Ilvor's pitiful blob of snow."},
        StoryCase{13, "Ilvor", "Pilk",
                  "Ilvor defeated Pilk in a balloon popping battle. Poor old Pilk looked like he "
                  "was having a heart attack each time he heard a pop, which made it an easy "
                  "win for Ilvor."},
        StoryCase{27, "Smooth Vin", "Osric Pelling",
                  "Smooth Vin defeated Osric Pelling in a best of 3 on Smackdown vs Raw. Osric "
                  "Pelling insisted it wasn't fair that Smooth Vin got to use a CAW with 4 more "
                  "EXP points than his, but his total lack of skill was the only factor in this "
                  "battle."}));
// clang-format on

// --- one match ---------------------------------------------------------------------------------

// Match 3 is Ilvor (ability 57) against Pilk (ability 60).
test::ShowSetup ilvorAgainstPilk(WinnerMark markOfMatch3)
{
    test::ShowSetup setup{4,
                          {{{"Osric Pelling", 50, 50},
                            {"Drumble2", 50, 50},
                            {"Plain QT", 50, 50},
                            {"Voltrax", 50, 50},
                            {"Ilvor", 50, 57},
                            {"Pilk", 50, 60},
                            {"Smooth Vin", 50, 50},
                            {"Gus", 50, 50},
                            {"Trundo", 50, 50},
                            {"Poltis", 50, 50},
                            {"Sentinel", 50, 50},
                            {"Tavo", 50, 50},
                            {"Brenk", 50, 50},
                            {"Yorrick", 50, 50}}},
                          {}};
    // Marks count from 0 and matches from 1, so match 3 is entry 2.
    setup.marks[2] = markOfMatch3;
    return setup;
}

TEST(Match, aMatchWithARunInWritesItsStoryAndTheRunInLine)
{
    GameState game = test::bookedGame(ilvorAgainstPilk(WinnerMark::None));
    refillMatchTypes(game);
    // resolveMatch adds a run-in only when the match number equals this value, so match 3 gets one
    // here.
    game.runInMatch = 3;
    test::ScriptedRandom random;
    // The script follows the order in which resolveMatch asks: winner, story, then template.
    // Template 11 has no "<run-in>", so no roster name is drawn after it.
    random.addInt(2, 2, 1);             // side b wins
    random.addInt(24, kMatchTypeCount); // Table Football
    random.addInt(11, kRunInCount);     // the internet fan

    resolveMatch(game, 3, random);

    // The run-in line brings its own line break in front, and nothing follows it. The match
    // heading and the quality line are not written by resolveMatch.
    EXPECT_EQ(game.report.text,
              "Pilk defeated Ilvor at Table Football. Ilvor's claims of offside were met with a "
              "deserving slap.\r\nAfter the match, an internet fan ran in and ROFL OMG WTF!");
    // The average of the two abilities with the fraction cut off: (57 + 60) / 2 is 58.5 and
    // becomes 58.
    EXPECT_EQ(game.figures.matchability, 58);
    EXPECT_EQ(game.figures.winner, "Pilk");
    EXPECT_EQ(game.figures.loser, "Ilvor");
    EXPECT_EQ(random.remaining(), 0u);
}

struct WinnerCase : test::NamedCase<WinnerCase> {
    WinnerMark mark;
    double r; // for the winner draw; ignored when the match is marked
    std::string winner;
    std::string loser;
};

// The unmarked cases surround the boundary of a draw between two sides: r * 2 stays below 1 up to
// 0.4999999 and gives side a, while 0.5 reaches 1 and gives side b.
class MatchWinner : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(MatchWinner, comesFromTheMarkOrElseFromOneDraw)
{
    const WinnerCase& c = GetParam();
    GameState game = test::bookedGame(ilvorAgainstPilk(c.mark));
    refillMatchTypes(game);
    // Keeps the run-in away from match 3, so neither a template nor a name is drawn and the script
    // can end with the story.
    game.runInMatch = 1;
    test::ScriptedRandom random;
    // A marked match must not ask for a winner draw at all. If it did, it would use up the
    // fraction meant for the story, and the script would run short.
    if (c.mark == WinnerMark::None)
        random.add(c.r);
    random.addInt(24, kMatchTypeCount);

    resolveMatch(game, 3, random);

    EXPECT_EQ(game.figures.winner, c.winner);
    EXPECT_EQ(game.figures.loser, c.loser);
    // The closing " at " comes from the drawn text 24, "at Table Football"; with another story
    // index this check would have to change.
    EXPECT_TRUE(game.report.text.starts_with(c.winner + " defeated " + c.loser + " at "));
    EXPECT_EQ(random.remaining(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Marks, MatchWinner,
    ::testing::Values(WinnerCase{"MarkedSideA", WinnerMark::SideA, 0, "Ilvor", "Pilk"},
                      WinnerCase{"MarkedSideB", WinnerMark::SideB, 0, "Pilk", "Ilvor"},
                      WinnerCase{"DrawnLowestGivesSideA", WinnerMark::None, 0.0, "Ilvor", "Pilk"},
                      WinnerCase{"DrawnBelowHalfGivesSideA", WinnerMark::None, 0.4999999,
                                 "Ilvor", "Pilk"},
                      WinnerCase{"DrawnHalfGivesSideB", WinnerMark::None, 0.5, "Pilk", "Ilvor"},
                      WinnerCase{"DrawnHighestGivesSideB", WinnerMark::None, 0.9999999, "Pilk",
                                 "Ilvor"}),
    test::CaseName{});
// clang-format on

// --- the run-in --------------------------------------------------------------------------------

// Osric Pelling and Drumble2 in match 1, Ilvor and Gus in 2, Trundo and Poltis in 3, Smooth Vin
// and pj Sable in 4, Voltrax and Plain QT in 5, Sentinel and Tavo in 6.
const test::ShowSetup kRunInCard{3,
                                 {{{"Osric Pelling", 50, 50},
                                   {"Drumble2", 50, 50},
                                   {"Ilvor", 50, 50},
                                   {"Gus", 50, 50},
                                   {"Trundo", 50, 50},
                                   {"Poltis", 50, 50},
                                   {"Smooth Vin", 50, 50},
                                   {"pj Sable", 50, 50},
                                   {"Voltrax", 50, 50},
                                   {"Plain QT", 50, 50},
                                   {"Sentinel", 50, 50},
                                   {"Tavo", 50, 50},
                                   {"Brenk", 50, 50},
                                   {"Yorrick", 50, 50}}},
                                 {}};

struct RunInCase : test::NamedCase<RunInCase> {
    int match;
    Side winner;
    // Index of the run-in template. Templates 2, 3 and 13 name a fixed performer and are skipped
    // when that performer is in the match; 8 names drumble2 and is used even in a match of
    // Drumble2.
    int k;
    std::string drawn; // the roster name drawn for "<run-in>"; empty when none is drawn
    std::string line;  // empty when the run-in is skipped
};

class RunIn : public ::testing::TestWithParam<RunInCase> {};

TEST_P(RunIn, isFilledInOrSkippedWithExactlyTheDrawsItNeeds)
{
    const RunInCase& c = GetParam();
    GameState game = test::bookedGame(kRunInCard);
    // addRunIn is called directly, so the test first sets the winner and loser that resolveMatch
    // would otherwise have left in the figures.
    game.figures.winner = game.card.slot(c.match, c.winner);
    game.figures.loser = game.card.slot(c.match, c.winner == Side::A ? Side::B : Side::A);
    // Kept to show that filling in works on a copy: the placeholders in game.runins must outlive
    // the call.
    const std::vector<std::string> templates = game.runins;
    test::ScriptedRandom random;
    // The template is drawn even when it ends up skipped, because the skip depends on which one
    // came up.
    random.addInt(c.k, kRunInCount);
    // A roster name is drawn just for the templates holding "<run-in>", which are 1, 4 and 5. The
    // draw comes before the check against the two sides of the match, so a skip caused by the
    // drawn name still costs this second draw, and the name is not drawn again.
    if (!c.drawn.empty())
        random.addInt(test::rosterIndex(c.drawn), kRosterSize);

    addRunIn(game, c.match, random);

    // A skipped run-in leaves the report untouched, without even the leading line break; otherwise
    // a blank line would appear before the quality line.
    EXPECT_EQ(game.report.text, c.line.empty() ? "" : "\r\n" + c.line);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(game.runins, templates);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Templates, RunIn,
    ::testing::Values(
        RunInCase{"TemplateThreeSkipsAMatchOfSmoothVin", 4, Side::B, 3, "", ""},
        RunInCase{"TemplateTwoSkipsAMatchOfPjSable", 4, Side::A, 2, "", ""},
        RunInCase{"TemplateThirteenSkipsAMatchOfOsricPelling", 1, Side::B, 13, "", ""},
        RunInCase{"TemplateEightDoesNotSkipDrumble2", 1, Side::A, 8, "",
                  "After the match, drumble2 ran in and removed any doubt as to what was under "
                  "his kilt."},
        RunInCase{"TemplateThreeInAMatchWithoutSmoothVin", 2, Side::A, 3, "",
                  "After the match, Smooth Vin tried to run in. Half way there, the poor old "
                  "chap's heart gave in."},
        RunInCase{"TemplateThirteenInAMatchWithoutOsricPelling", 2, Side::A, 13, "",
                  "After the match, Osric Pelling ran in and wiped out everyone with Runtime "
                  "Errors."},
        RunInCase{"TemplateZeroWordForWord", 3, Side::A, 0, "",
                  "After the match, Bram Tolliver ran in and took out both men with a rare £50 "
                  "CD copy of TORQ 2005! He doesn't even work here!"},
        RunInCase{"TemplateSevenNamesTheWinnerTwice", 3, Side::B, 7, "",
                  "After the match, a fan through a snowball at Poltis, but missed. Poltis then "
                  "brained him with a steel chair."},
        RunInCase{"TemplateOneFillsWinnerAndRunIn", 2, Side::A, 1, "Pilk",
                  "After the match, Pilk ran in and challenged Ilvor to pull a cracker. Ilvor "
                  "pulled it, and Pilk got the short end. Pilk sulked his way back to the "
                  "dressing room."},
        RunInCase{"TemplateOneSkipsWhenTheWinnerIsDrawn", 2, Side::A, 1, "Ilvor", ""},
        RunInCase{"TemplateOneSkipsWhenTheLoserIsDrawn", 2, Side::A, 1, "Gus", ""},
        RunInCase{"TemplateFourSkipsWhenSideBIsDrawn", 5, Side::A, 4, "Plain QT", ""},
        RunInCase{"TemplateFiveSkipsWhenSideAIsDrawn", 6, Side::B, 5, "Sentinel", ""},
        RunInCase{"TemplateFourTakesTheLastRosterNameUnhired", 5, Side::B, 4, "zim42",
                  "After the match, zim42 came running in with some mistletoe. The place soon "
                  "emptied."},
        RunInCase{"TemplateFiveTakesTheFirstRosterNameFromAnotherMatch", 6, Side::A, 5,
                  "Osric Pelling",
                  "After the match, Osric Pelling came running in wearing nothing but a Santa "
                  "hat. Unfortunately, the Santa hat was on his head, so everybody nearby was "
                  "scarred for life."}),
    test::CaseName{});
// clang-format on

// Only a name that itself holds a placeholder shows the order of the filling-in; no roster
// name does, so the winners here are made up.
TEST(Placeholders, theWinnerIsFilledInFirst)
{
    GameState game = test::bookedGame(kRunInCard);
    refillMatchTypes(game);
    // With the winner filled in first, "<winner> defeated <loser>" becomes "<loser> defeated
    // <loser>" and then "Gus defeated Gus". The opposite order would leave "<loser> defeated Gus".
    game.figures.winner = "<loser>";
    game.figures.loser = "Gus";
    test::ScriptedRandom random;
    random.addInt(0, kMatchTypeCount);
    random.addInt(1, kRunInCount);
    random.addInt(test::rosterIndex("Pilk"), kRosterSize);

    creatematchtype(game, random);
    // The same idea for the run-in: the winner's text turns into "<run-in>" and is then replaced
    // by Pilk, so Pilk challenges Pilk. It has to be set after creatematchtype, which needs the
    // other made-up winner.
    game.figures.winner = "<run-in>";
    addRunIn(game, 2, random);

    EXPECT_EQ(game.matchTypeText,
              "Gus defeated Gus in a chaotic snowball fight, which left both "
              "participants with very cold fingers.");
    EXPECT_EQ(game.report.text,
              "\r\nAfter the match, Pilk ran in and challenged Pilk to pull a cracker. Pilk pulled "
              "it, and Pilk got the short end. Pilk sulked his way back to the dressing room.");
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(RunIn, aLaterShowFillsTemplateOneWithItsOwnNames)
{
    GameState game = test::bookedGame(kRunInCard);
    test::ScriptedRandom random;
    // Both run-ins are scripted up front, each as a template draw followed by its name draw.
    // Neither Pilk nor Brenk is in the match concerned, so neither line is skipped.
    for (const char* drawn : {"Pilk", "Brenk"}) {
        random.addInt(1, kRunInCount);
        random.addInt(test::rosterIndex(drawn), kRosterSize);
    }
    game.figures.winner = "Ilvor";
    addRunIn(game, 2, random);
    // Empties the report between the two calls, so the final comparison sees the second line
    // alone.
    game.report.clear();
    game.figures.winner = "Trundo";
    addRunIn(game, 3, random);

    // Had the first call written its names into the stored template, this line would still speak
    // of Pilk and Ilvor.
    EXPECT_EQ(game.report.text,
              "\r\nAfter the match, Brenk ran in and challenged Trundo to pull a cracker. Trundo "
              "pulled it, and Brenk got the short end. Brenk sulked his way back to the dressing "
              "room.");
    EXPECT_EQ(random.remaining(), 0u);
}

} // namespace
} // namespace zf
