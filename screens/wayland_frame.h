// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace zf {

// On a Wayland session Qt draws the frame itself, with a minimise and a maximise box that it
// cannot be told to leave out. There a request to maximise (or make full screen, or minimise)
// the window is undone at once: it stays at its size, on screen, and the game goes on.
// Elsewhere the window manager is told by the frame hints and nothing is done. Makes the native
// window on Wayland; call once per window.
void keepAtItsSize(QWidget& window);

} // namespace zf
