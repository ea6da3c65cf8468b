// SPDX-License-Identifier: MIT
// A game replayed from a roll and a script of clicks, as the browser tests and the desktop's
// compare it with theirs.

#include "named_case.h"
#include "replay.h"
#include "roll.h"
#include "scenarios.h"
#include "window_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

namespace zf::test {
namespace {

// Finds the scenario by its name. The result is used without a check for the end of the list, so
// scenarios() must keep one called "aWholeShow".
const Scenario& wholeShow()
{
    const std::vector<Scenario>& all = scenarios();
    return *std::find_if(all.begin(), all.end(),
                         [](const Scenario& s) { return s.name == "aWholeShow"; });
}

// The scenario's clicks as a script, one a line.
std::string scriptOf(const Scenario& scenario)
{
    // Writes the form that readClicks takes, for example "Form3 grid 12": window, control and
    // index with single spaces between.
    std::ostringstream script;
    for (const Step& step : scenario.steps)
        script << windowName(step.window) << ' ' << step.control << ' ' << step.index << '\n';
    return script.str();
}

// Reads the script back and plays it from the roll, giving the text of the results. The roll must
// be one that readRoll accepts, since its instant is used unchecked.
std::string replayed(std::string_view roll, const std::string& script)
{
    std::istringstream in(script);
    const ClickScript clicks = readClicks(in);
    EXPECT_EQ(clicks.problem, "");
    return resultsText(replay(*readRoll(roll).instant, clicks.clicks));
}

TEST(Replay, ofTheWholeShowsClicksGivesTheReportAndTheVerdictItsScenarioShows)
{
    const Scenario& show = wholeShow();
    std::map<std::string_view, std::string> results; // the texts the results window shows
    for (const Step& step : show.steps) {
        // insert keeps the text already there, so the first step that shows a control on the
        // results window decides its text.
        if (step.then.window == Phase::Results)
            results.insert(step.then.texts.begin(), step.then.texts.end());
    }
    // Checked before the lookups below, because operator[] on a missing key would quietly add an
    // empty text.
    ASSERT_TRUE(results.contains("Text1") && results.contains("Label1"));
    const std::string expected = results["Text1"] + "--- verdict\n" + results["Label1"];

    EXPECT_EQ(replayed(show.roll, scriptOf(show)), expected);
}

// Only the roll differs between the two games, so a different text must come from the draws. The
// last check makes sure the second game gave a verdict too and did not differ merely by breaking
// off.
TEST(Replay, theSameRollAndClicksGiveTheSameBytesAndAnotherRollAnotherReport)
{
    const std::string script = scriptOf(wholeShow());
    const std::string first = replayed("xmas2026", script);

    EXPECT_EQ(replayed("xmas2026", script), first);
    const std::string other = replayed("xmas2027", script);
    EXPECT_NE(other, first);
    EXPECT_NE(other.find("--- verdict\n"), std::string::npos);
}

struct ScriptCase : NamedCase<ScriptCase> {
    std::string script;
    // The exact message, or empty for a script that reads well. Lines count from 1.
    std::string problem;
};

class ReadClicks : public testing::TestWithParam<ScriptCase> {};

// In the first row an empty line is passed over and a last line without a line break still counts
// as a click.
TEST_P(ReadClicks, namesTheFirstLineThatIsNoClick)
{
    std::istringstream in(GetParam().script);
    EXPECT_EQ(readClicks(in).problem, GetParam().problem);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Scripts, ReadClicks,
    testing::Values(
        ScriptCase{"clicksAndEmptyLines", "Form1 Label2 0\n\nForm3 grid 12\nForm4 Yes 0", ""},
        ScriptCase{"aWindowThatIsNone", "Form1 Label2 0\nForm9 grid 3\n",
                   "line 2 is no click: \"Form9 grid 3\""},
        ScriptCase{"noIndex", "Form3 grid\n", "line 1 is no click: \"Form3 grid\""},
        ScriptCase{"anIndexThatIsNoNumber", "Form3 grid x\n", "line 1 is no click: \"Form3 grid x\""},
        ScriptCase{"somethingAfterTheIndex", "Form3 grid 3 4\n",
                   "line 1 is no click: \"Form3 grid 3 4\""}),
    CaseName{});
// clang-format on

TEST(ReadClicks, readsTheWindowTheControlAndTheIndexOfEveryLine)
{
    std::istringstream in("Form2 Label25 0\nForm3 grid 12\nForm4 closeBox 0\n");
    const ClickScript script = readClicks(in);
    // Stops the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(script.clicks.size(), 3u);
    EXPECT_EQ(script.clicks[0].window, Phase::VenueChoice);
    EXPECT_EQ(script.clicks[1].window, Phase::Hiring);
    EXPECT_EQ(script.clicks[1].control, "grid");
    EXPECT_EQ(script.clicks[1].index, 12);
    EXPECT_EQ(script.clicks[2].control, kCloseBox);
}

} // namespace
} // namespace zf::test
