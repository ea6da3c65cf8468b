// SPDX-License-Identifier: MIT
#pragma once

#include "artwork.h"
#include "game_state.h"
#include "qt_values.h"
#include "window_view.h"

#include <QAbstractButton>
#include <QWidget>

#include <memory>

namespace zf {

class ScreenFlow;

// A window as its description in views says: the caption, a fixed 792 x 573 client area, the
// snowflake, a close box but no minimise or maximise box, the background picture drawn
// unscaled from the top-left corner, and every control of controlsOf(window), each click of
// which goes to click(); to a screen reader a window named by its caption, whose labels, grid
// and picker are Qt's own buttons, table and list. It shows the game state and keeps none of
// its own. The title and
// venue windows are this alone; the others add what only they have: the grid, the picker and
// the report box, and what they show of the game.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(ScreenFlow& flow, Phase window);

    // Brings every control up to date with the game state; the title and venue windows show
    // fixed texts only.
    virtual void redraw() {}
    // Called by the screen flow just before the window is shown for a move from the window of
    // phase `from`: redraws, then puts back what resetOnShow says.
    void prepareToShow(Phase from);

protected:
    const GameState& game() const;
    // The widget made for one of the window's controls.
    template <typename T = QAbstractButton> T& widget(const Control& control) const
    {
        return *widgetOf<T>(this, control);
    }

    void paintEvent(QPaintEvent* event) override;
    // On X, asks the window manager for a frame that cannot be resized, at every showing.
    void showEvent(QShowEvent* event) override;
    // Gives back the back buffer of a window taken off screen.
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Makes the click of the control's widget go to the rules.
    void wire(QWidget& made, const Control& control);
    // Hands a click on one of the window's controls, or on its close box, to the screen flow.
    void act(const Click& click);

    ScreenFlow& m_flow;
    Phase m_window;
};

// The windows with controls of their own: the hiring grid, the card's picker, the report box.
std::unique_ptr<GameWindow> makeHiringWindow(ScreenFlow& flow);
std::unique_ptr<GameWindow> makeCardWindow(ScreenFlow& flow);
std::unique_ptr<GameWindow> makeResultsWindow(ScreenFlow& flow);

} // namespace zf
