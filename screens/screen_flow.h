// SPDX-License-Identifier: MIT
#pragma once

#include "window_view.h"

#include <QObject>

#include <array>
#include <memory>

namespace zf {

class GameWindow;

// The five windows over the one game state, and the moves between them. A window is made
// the first time its phase comes up and then kept, hidden and shown, until the program ends.
// While it lives, a double- or triple-click acts once: its later clicks, and any mouse input
// for a window already hidden (a press held across a move included), reach no control.
class ScreenFlow {
public:
    ScreenFlow(GameState& game, RandomSource& random, MessageBox& messages, ProgramEnd& end);
    ~ScreenFlow();

    // Shows the window of the game's phase, centred; at program start that is the title.
    void start();
    // Puts a change of phase on screen: the window of newPhase is redrawn, shown and
    // activated, then the window of the old phase is hidden. For the phase already on
    // screen it only redraws.
    void showPhase(Phase newPhase);

    // The window of a phase, or nullptr while it has not been needed yet.
    GameWindow* window(Phase phase) const;
    // The phase whose window is on screen.
    Phase shownPhase() const { return m_shown; }
    // The window on screen, or nullptr before start().
    GameWindow* shownWindow() const;

    GameState& game() const { return m_session.game; }
    // What a click of any window acts on.
    Session& session() { return m_session; }

private:
    GameWindow& windowFor(Phase phase);

    Session m_session;
    std::array<std::unique_ptr<GameWindow>, 5> m_windows;
    std::unique_ptr<QObject> m_guard;
    Phase m_shown = Phase::Title;
    bool m_started = false;
};

} // namespace zf
