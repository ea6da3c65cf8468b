#pragma once

#include "artwork.h"
#include "game_state.h"

#include <QWidget>

namespace zf {

class ScreenFlow;

// On a Wayland session Qt draws the frame itself, with a minimise and a maximise box that it
// cannot be told to leave out. There a request to maximise (or make full screen, or minimise)
// the window is undone at once: it stays at its size, on screen, and the game goes on.
// Elsewhere the window manager is told by the frame hints and nothing is done. Makes the native
// window on Wayland; call once per window.
void keepAtItsSize(QWidget& window);

// The frame every window shares: the caption, a fixed 792 x 573 client area, the snowflake,
// a close box but no minimise or maximise box, and a background picture drawn unscaled from
// the top-left corner. A window shows the game state and keeps none of its own.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(ScreenFlow& flow, Picture picture, const char* name);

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

    void paintEvent(QPaintEvent* event) override;
    // On X, asks the window manager for a frame that cannot be resized, at every showing.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ScreenFlow& m_flow;
    Picture m_picture;
};

} // namespace zf
