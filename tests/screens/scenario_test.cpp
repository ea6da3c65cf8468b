// SPDX-License-Identifier: MIT
// The front ends' shared play-throughs, played by mouse on the game's windows with the roll of
// each: after every click the window on screen, the message up and the texts the controls show
// are what the player of any front end sees.

#include "game_window.h"
#include "qt_values.h"
#include "roll.h"
#include "scenarios.h"
#include "script_player.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace zf::test {

// GoogleTest finds this overload by argument-dependent lookup, so it stands outside the unnamed
// namespace. A failing case is then printed by its name.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

namespace {

// The text a control of the window shows, as scenarios.h names it.
std::string shownText(const GameWindow& window, const Control& control)
{
    switch (control.style) {
    // Only the first column counts, one name a line from the top down, so the comparison covers
    // the order of the rows too.
    case Style::Grid: {
        const auto* grid = widgetOf<QTableWidget>(&window, control);
        QStringList names;
        for (int row = 0; row < grid->rowCount(); ++row)
            names << grid->item(row, 0)->text();
        return names.join(QLatin1Char('\n')).toStdString();
    }
    case Style::Picker: {
        const auto* picker = widgetOf<QListWidget>(&window, control);
        QStringList entries;
        // Visibility is part of the loop's condition, so a closed picker gives an empty text even
        // if it still holds entries.
        for (int i = 0; picker->isVisible() && i < picker->count(); ++i)
            entries << picker->item(i)->text();
        return entries.join(QLatin1Char('\n')).toStdString();
    }
    case Style::ReportBox:
        return widgetOf<QPlainTextEdit>(&window, control)->toPlainText().toStdString();
    case Style::DropDown: return widgetOf<QComboBox>(&window, control)->currentText().toStdString();
    // The remaining styles are read through Qt's "text" property; a widget without one gives an
    // empty string.
    default: return widgetOf<QWidget>(&window, control)->property("text").toString().toStdString();
    }
}

class ScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, afterEveryClickTheDesktopShowsWhatThePlayerOfEveryFrontEndSees)
{
    const Scenario& scenario = GetParam();
    // The roll has to yield an instant, which the player is built from; without one the test stops
    // before any click.
    const std::optional<std::uint64_t> instant = readRoll(scenario.roll).instant;
    ASSERT_TRUE(instant) << "the scenario's roll is none: " << scenario.roll;
    std::vector<RecordedClick> clicks;
    for (const Step& step : scenario.steps)
        clicks.push_back({step.window, std::string(step.control), step.index});

    // The check below reads the player through this pointer, while the player is built with the
    // check. The pointer therefore comes first and stays null until make_unique returns, and the
    // check must not run before then.
    std::unique_ptr<ScriptPlayer> player;
    const auto check = [&](std::size_t click, const std::optional<Message>& up) {
        // The click index counts from 0 and picks the step with its expected outcome; the trace
        // shows it from 1.
        const Step& step = scenario.steps.at(click);
        const Seen& seen = step.then;
        SCOPED_TRACE("after click " + std::to_string(click + 1) + ", "
                     + std::string(windowName(step.window)) + " " + std::string(step.control) + " "
                     + std::to_string(step.index));
        // Names are compared instead of phases, so a failure reads as two window names.
        EXPECT_EQ(windowName(player->flow().shownPhase()), windowName(seen.window));
        // Having no message up is an expectation as well: an empty optional must meet an empty
        // optional, so an unexpected box fails here.
        EXPECT_EQ(up ? std::optional(up->text) : std::nullopt, seen.message);
        EXPECT_EQ(player->ended(), seen.ended);
        const GameWindow* window = player->flow().shownWindow();
        for (const auto& [name, text] : seen.texts) {
            // The controls are those of the window now shown, since the click may have led away
            // from the step's own window.
            const std::vector<Control>& controls = controlsOf(player->flow().shownPhase());
            const auto control = std::find_if(controls.begin(), controls.end(),
                                              [&](const Control& c) { return name == c.name; });
            // A failure leaves only this check, skipping the step's remaining texts; the player
            // itself is not stopped by it.
            ASSERT_NE(control, controls.end()) << "no control " << name;
            EXPECT_EQ(shownText(*window, *control), text) << name;
        }
    };
    player = std::make_unique<ScriptPlayer>(*instant, clicks, check);
    player->play();
    // Comparing with an empty list makes a failure print the problems themselves.
    EXPECT_EQ(player->problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zf::test
