// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace zf {

// The second click of a quick double-click lands wherever the first one left the pointer: on
// the window or the picker that the first click brought up, or on a message box. Every control
// acts on a single click, so the later clicks of a quick run act nowhere, except that on the
// text the run began on they pick a word or a line as everywhere (the report, the verdict).
// Mouse events for a window that is hidden by then are dropped too: those queued before the
// move, and the release of a press held while another move (a screen reader's) hid it. Qt
// marks only the second press of a run as a double-click, a third comes as a plain press, so
// the guard judges time, place and button itself, as Qt does.
// The guard watches the application's mouse events for as long as it lives. isGone tells whether
// a top-level widget is a window of the game that is no longer on screen; message boxes and
// drop-down lists, windows of their own, are not the game's.
std::unique_ptr<QObject> guardClicks(std::function<bool(const QWidget& window)> isGone);

} // namespace zf
