// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace zf {

// On X, asks the window manager for a frame that moves and closes but cannot be resized, with
// no minimise or maximise box. Qt's X platform always adds resizing to the hints it writes when
// the native window is made, whatever the window's fixed size, so this is called before every
// mapping (from the show event). Does nothing on other platforms.
void askForAFixedFrame(const QWidget& window);

} // namespace zf
