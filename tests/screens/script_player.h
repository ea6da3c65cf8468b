// SPDX-License-Identifier: MIT
#pragma once

// Plays a front end's recorded clicks by mouse on the game's own windows, with every draw from
// the clock held at a roll's instant, as the game plays with --roll. The script answers the
// messages itself: the flow's question is answered by the script's next click on one of the
// message's buttons, and the clicks the script makes before that one land beneath the message.

#include "random_source.h"
#include "replay.h"
#include "screen_flow.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zf::test {

class ScriptPlayer {
public:
    // Called once a click of the script has been played, with its place in the script and the
    // message then up over the window, if any.
    using After = std::function<void(std::size_t click, const std::optional<Message>& up)>;

    ScriptPlayer(std::uint64_t instant, std::vector<RecordedClick> clicks, After after = {});

    // Shows the title and plays every click, in order.
    void play();

    const GameState& game() const { return m_game; }
    const ScreenFlow& flow() const { return m_flow; }
    bool ended() const { return m_ended; }
    // What went wrong on the way: a click that found no control to land on, a message the
    // script leaves unanswered; empty when nothing did.
    const std::vector<std::string>& problems() const { return m_problems; }
    // What the results window shows: the report box's text, a line "--- verdict", then the
    // verdict label's text; only the line while the window has never come up.
    std::string resultsShown() const;

private:
    Answer ask(const Message& message);
    // The next click of the script, the close box's included, on the window on screen.
    void clickNext();
    void after(std::size_t click, const std::optional<Message>& up);

    GameState m_game;
    ClockRandomSource m_random;
    std::vector<RecordedClick> m_clicks;
    After m_after;
    std::size_t m_next = 0;
    bool m_ended = false;
    std::vector<std::string> m_problems;
    ScreenFlow m_flow;
};

} // namespace zf::test
