// SPDX-License-Identifier: MIT
#pragma once

#include "window_view.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>

namespace zf {

class GameWindow;

// The five windows over the one game state, and the moves between them. A window is made
// the first time its phase comes up and then kept, hidden and shown, until the program ends.
// While it lives, a double- or triple-click acts once: its later clicks, and any mouse input
// for a window already hidden (a press held across a move included), reach no control.
class ScreenFlow {
public:
    // Puts a message to the player over the window on screen and waits for the answer.
    using Ask = std::function<Answer(const Message& message)>;
    // Ends the program.
    using End = std::function<void()>;

    // The game's own: messages in the platform's modal box, and an end that hides every
    // window at once and then returns from the event loop, so that main() returns.
    ScreenFlow(GameState& game, RandomSource& random);
    // Another way to ask and to end, for a program that answers in the player's place.
    ScreenFlow(GameState& game, RandomSource& random, Ask ask, End end);
    ~ScreenFlow();

    // Shows the window of the game's phase, centred; at program start that is the title.
    void start();
    // Puts a change of phase on screen: the window of newPhase is redrawn, shown and
    // activated, then the window of the old phase is hidden. For the phase already on
    // screen it only redraws.
    void showPhase(Phase newPhase);
    // A click on a control of the window (the close box included): what the rules answer is
    // put on screen, and a message they have is asked, its answer clicked on its button and
    // that response put on screen in turn.
    void act(Phase window, const Click& click);

    // The window of a phase, or nullptr while it has not been needed yet.
    GameWindow* window(Phase phase) const;
    // The phase whose window is on screen.
    Phase shownPhase() const { return m_shown; }
    // The window on screen, or nullptr before start().
    GameWindow* shownWindow() const;

    GameState& game() const { return m_session.game; }

private:
    GameWindow& windowFor(Phase phase);
    void putOnScreen(const Response& response);

    Session m_session;
    Ask m_ask;
    End m_end;
    std::array<std::unique_ptr<GameWindow>, 5> m_windows;
    std::unique_ptr<QObject> m_guard;
    Phase m_shown = Phase::Title;
    bool m_started = false;
};

} // namespace zf
