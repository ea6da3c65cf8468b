// SPDX-License-Identifier: MIT
#pragma once

#include "artwork.h"
#include "game_state.h"
#include "window_view.h"

#include <QWidget>

#include <span>

namespace zf {

class ScreenFlow;

// The frame every window shares: the caption, a fixed 792 x 573 client area, the snowflake,
// a close box but no minimise or maximise box, and a background picture drawn unscaled from
// the top-left corner. A window shows the game state and keeps none of its own.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    // The window of a phase, named, captioned and drawn as its description says, with the
    // description's controls on it.
    GameWindow(ScreenFlow& flow, Phase window);

    // Brings every control up to date with the game state.
    virtual void redraw() = 0;
    // Called by the screen flow just before the window is shown for a move from the window
    // of phase `from`; the default redraws.
    virtual void prepareToShow(Phase from);

protected:
    ScreenFlow& flow() const { return m_flow; }
    // What a click handler calls once its move is made: shows the window of the phase the
    // game is now in, or redraws this one when the phase is unchanged.
    void moved();
    // Hands a click on one of the window's controls to the rules and puts the outcome on
    // screen.
    void act(const Click& click);
    // Makes each clickable label among the controls act on its click.
    void actOnClicks(std::span<const Control> controls);

    void paintEvent(QPaintEvent* event) override;
    // On X, asks the window manager for a frame that cannot be resized, at every showing.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ScreenFlow& m_flow;
    Phase m_window;
};

} // namespace zf
