// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace zf {

// The frame of a fixed-size window, which moves and closes but cannot be resized, with no
// minimise or maximise box: each window system needs telling in its own way.

// On X, asks the window manager for that frame. Qt's X platform always adds resizing to the
// hints it writes when the native window is made, whatever the window's fixed size, so this is
// called before every mapping (from the show event). Does nothing on other platforms.
void askForAFixedFrame(const QWidget& window);

// On a Wayland session Qt draws the frame itself, with a minimise and a maximise box that it
// cannot be told to leave out. There a request to maximise (or make full screen, or minimise)
// the window is undone at once: it stays at its size, on screen, and the game goes on.
// Elsewhere the window manager is told by the frame hints and nothing is done. Makes the native
// window on Wayland; call once per window.
void keepAtItsSize(QWidget& window);

} // namespace zf
