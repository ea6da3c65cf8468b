// SPDX-License-Identifier: MIT
// The front ends' shared play-throughs, played through the one dispatch by a front end that
// draws only what each response gives it: the window, the message and the window's texts.

#include "form3_view.h"
#include "form4_view.h"
#include "form5_view.h"
#include "random_source.h"
#include "roll.h"
#include "scenarios.h"
#include "window_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace zf::test {

// Plays each scenario of a shared table click by click and checks after each step what a player
// would see. The test sends the step's click to the dispatch and hands the response to a Screen,
// which keeps the window, the open question, the drawn content and the chosen sort key from one
// response to the next. Expected texts are compared with that Screen and not with the game state,
// so content that a response fails to deliver shows up as a mismatch.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

namespace {

// The line feed goes in before a text, and only once something is there, so none trails. An empty
// list gives an empty string.
std::string oneALine(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all.append(all.empty() ? "" : "\n").append(text);
    return all;
}

// The screen of a front end: what the responses have put on it so far.
class Screen {
public:
    void take(const Step& step, const Response& response)
    {
        // The old question goes before a new one is taken, so an answer that raises another
        // message leaves that one up. A click on some other control leaves the question open.
        if (asking && isButtonOf(*asking, step.control))
            asking.reset();
        if (response.message)
            asking = response.message;
        ended = ended || response.outcome == Outcome::Ended;
        window = response.window;
        // With another outcome the last drawn content stands, and texts() goes on reporting it.
        if (response.outcome == Outcome::Moved || response.outcome == Outcome::Redraw)
            drawn = response.shown;
        // The sort key a player chose in the drop-down stays shown until the window is
        // shown afresh.
        if (step.control == Form3View::go.name)
            sortKey = kSortKeyNames.at(static_cast<std::size_t>(step.index));
        // This comes after the choice above, so the reset wins when one response brings both.
        if (response.outcome == Outcome::Moved && response.reset.sortKeyToFirst)
            sortKey = kSortKeyNames[0];
    }

    // The texts of the window's controls, as scenarios.h names them.
    std::map<std::string, std::string> texts() const
    {
        // The content drawn is that of one window at a time, so at most one of the three branches
        // fills the map.
        std::map<std::string, std::string> texts;
        if (const auto* hiring = std::get_if<Form3View::Shown>(&drawn)) {
            texts["numbooked"] = hiring->numbooked;
            texts["costing"] = hiring->costing;
            texts["moneyleft"] = hiring->moneyleft;
            texts["Combo1"] = sortKey;
            std::vector<std::string> names;
            for (const Form3View::Row& row : hiring->rows)
                names.push_back(row.cells[0]);
            texts["grid"] = oneALine(names);
        }
        if (const auto* card = std::get_if<Form4View::Shown>(&drawn)) {
            for (int n = 1; n <= kMatchCount; ++n) {
                for (Side side : {Side::A, Side::B}) {
                    // Matches count from 1 and the array from 0: slot 4 on side B reads
                    // slotTexts[3][1].
                    texts[Form4View::slot(n, side).name] =
                        card->slotTexts[static_cast<std::size_t>(n - 1)][side == Side::A ? 0 : 1];
                }
            }
            // A closed picker reads as empty even when the response still carries entries.
            texts["List1"] = card->pickerOpen ? oneALine(card->entries) : "";
        }
        if (const auto* results = std::get_if<Form5View::Shown>(&drawn)) {
            texts["Text1"] = results->report;
            texts["Label1"] = results->verdict;
        }
        return texts;
    }

    // A scenario's first step has to click on the title window, or the check before the click
    // stops the test.
    Phase window = Phase::Title;
    std::optional<Message> asking;
    bool ended = false;

private:
    static bool isButtonOf(const Message& message, std::string_view control)
    {
        const auto buttons = messageButtonsOf(message.buttons);
        return std::any_of(buttons.begin(), buttons.end(),
                           [&](const MessageButton& b) { return b.name == control; });
    }

    Shown drawn;
    std::string sortKey{kSortKeyNames[0]};
};

class ScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, everyStepShowsTheWindowTheMessageAndTheTextsItSays)
{
    const Scenario& scenario = GetParam();
    const RollReading roll = readRoll(scenario.roll);
    ASSERT_TRUE(roll.instant) << roll.refusal;
    GameState game;
    // The clock stands at the instant read from the scenario's roll, so the draws can be repeated.
    // The assertion above guards this dereference.
    ClockRandomSource random(ClockRandomSource::heldAt(*roll.instant));
    Session session{game, random};
    Screen screen;

    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        const Step& step = scenario.steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i << ": " << windowName(step.window) << " "
                                        << step.control << " " << step.index);
        ASSERT_EQ(step.window, screen.window) << "the table clicks a window not on screen";
        screen.take(step, click(session, step.window, {step.control, step.index}));

        EXPECT_EQ(windowName(screen.window), std::string_view(windowName(step.then.window)));
        EXPECT_EQ(screen.asking ? std::optional(screen.asking->text) : std::nullopt,
                  step.then.message);
        EXPECT_EQ(screen.asking, session.asking) << "the screen and the game disagree";
        EXPECT_EQ(screen.ended, step.then.ended);
        const std::map<std::string, std::string> texts = screen.texts();
        // Only the controls a step lists are compared; a text it leaves out is not checked.
        for (const auto& [control, text] : step.then.texts) {
            const auto shown = texts.find(std::string(control));
            ASSERT_NE(shown, texts.end()) << control << " is not on the window";
            EXPECT_EQ(shown->second, text) << control;
        }
        // EXPECT does not leave the test, and later steps play on from this one's state, so
        // stopping here keeps one failure from causing a trail of others.
        if (testing::Test::HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(TheFrontEndsTable, ScenarioTest, testing::ValuesIn(scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             // GoogleTest needs these names to be unique and free of spaces and
                             // punctuation.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace zf::test
