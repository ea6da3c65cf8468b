// SPDX-License-Identifier: MIT
#include "script_player.h"

#include "form5_view.h"
#include "game_window.h"
#include "screens_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace zf::test {

namespace {

// Looks through the buttons of both message kinds, so a recorded "yes" counts as a message button
// even while an OK-only message is up. A new Buttons value has to join this list, or play() and
// ask() would take its clicks for clicks on a window's controls.
bool isMessageButton(std::string_view control)
{
    for (Buttons buttons : {Buttons::Ok, Buttons::YesNo}) {
        for (const MessageButton& button : messageButtonsOf(buttons)) {
            if (button.name == control)
                return true;
        }
    }
    return false;
}

// Gives null when the window has no control of that name. Otherwise the pointer leads into the
// list that controlsOf() hands out, so it holds only as long as that list does.
const Control* controlNamed(Phase window, std::string_view name)
{
    const std::vector<Control>& controls = controlsOf(window);
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const Control& c) { return name == c.name; });
    return found == controls.end() ? nullptr : &*found;
}

} // namespace

// The flow is the last member, so the game, the random source and the script position exist before
// it does. Both callbacks hold this object's address, so a player must stay where it was built.
ScriptPlayer::ScriptPlayer(std::uint64_t instant, std::vector<RecordedClick> clicks, After after)
    : m_random(ClockRandomSource::heldAt(instant)),
      m_clicks(std::move(clicks)),
      m_after(std::move(after)),
      m_flow(
          m_game, m_random, [this](const Message& message) { return ask(message); },
          [this] { m_ended = true; })
{
}

void ScriptPlayer::play()
{
    m_flow.start();
    // A timeout here is noted as a problem and the script is still played.
    if (!QTest::qWaitForWindowExposed(m_flow.shownWindow()))
        m_problems.push_back("the title window never came up");
    while (m_next < m_clicks.size()) {
        if (isMessageButton(m_clicks[m_next].control)) {
            // No message is up: the click lands on no button.
            after(m_next++, std::nullopt);
            continue;
        }
        // One call can use up several clicks, because a message raised by the click runs ask()
        // before the call returns. If click 4 raises a question and click 5 answers it, m_next is
        // 6 afterwards and click 5 is the one reported below.
        clickNext();
        // The click's own, or, when it brought a message up, its answer's.
        after(m_next - 1, std::nullopt);
    }
}

Answer ScriptPlayer::ask(const Message& message)
{
    after(m_next - 1, message);
    while (m_next < m_clicks.size()) {
        // Kept because clickNext() moves m_next on, while the report at the end of the loop is
        // about the click just played.
        const std::size_t at = m_next;
        for (const MessageButton& button : messageButtonsOf(message.buttons)) {
            if (m_clicks[at].control == button.name) {
                ++m_next;
                return button.answer;
            }
        }
        if (isMessageButton(m_clicks[at].control))
            ++m_next; // a button the message does not have
        else
            clickNext();
        after(at, message);
    }
    // With the script used up, the first button's answer lets the flow return instead of waiting
    // for ever.
    m_problems.push_back("the script leaves \"" + std::string(message.text) + "\" unanswered");
    return messageButtonsOf(message.buttons).front().answer;
}

void ScriptPlayer::clickNext()
{
    // The click is used up before anything else happens: a skipped click still counts as played,
    // and ask() finds the click that raised its message at m_next - 1.
    const RecordedClick& c = m_clicks[m_next++];
    // A window that is not on screen takes no click.
    if (m_ended || c.window != m_flow.shownPhase())
        return;
    GameWindow& window = *m_flow.shownWindow();
    if (c.control == kCloseBox) {
        window.windowHandle()->close();
        return;
    }
    const Control* control = controlNamed(c.window, c.control);
    const std::string where =
        std::string(windowName(c.window)) + " " + c.control + " " + std::to_string(c.index);
    if (!control) {
        m_problems.push_back("no control " + where);
        return;
    }
    WindowPlayer player(m_flow);
    try {
        if (control->style == Style::Grid) {
            player.clickCell(c.index);
        } else if (control->style == Style::Picker) {
            player.clickEntry(c.index);
        } else {
            // The box that supplies the index is set first, so the click acts on the recorded
            // choice.
            if (control->indexFrom)
                player.widget<QComboBox>(*controlNamed(c.window, control->indexFrom))
                    .setCurrentIndex(c.index);
            player.click(*control);
        }
    } catch (const std::logic_error& e) {
        // The error becomes a problem that names the window, control and index, and the remaining
        // clicks are still played.
        m_problems.push_back(where + ": " + e.what());
    }
}

void ScriptPlayer::after(std::size_t click, const std::optional<Message>& up)
{
    // Calling an empty std::function would throw, and the constructor's default leaves it empty.
    if (m_after)
        m_after(click, up);
}

std::string ScriptPlayer::resultsShown() const
{
    std::string shown;
    const GameWindow* results = m_flow.window(Phase::Results);
    if (results)
        shown = widgetOf<QPlainTextEdit>(results, Form5View::report)->toPlainText().toStdString();
    shown += "--- verdict\n";
    if (results)
        shown += widgetOf<QLabel>(results, Form5View::verdict)->text().toStdString();
    return shown;
}

} // namespace zf::test
