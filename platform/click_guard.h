// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

class QMouseEvent;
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
// Installed on the application for as long as it lives.
class ClickGuard final : public QObject {
public:
    // isGone tells whether a top-level widget is a window of the game that is no longer on
    // screen; message boxes and drop-down lists, windows of their own, are not the game's.
    explicit ClickGuard(std::function<bool(const QWidget& window)> isGone);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A press soon after the last one, close to it and of the same button: the second or a
    // later click of a quick run. Notes the press.
    bool isLaterClick(const QMouseEvent& press);
    // Text the player selects by mouse: the verdict, and the page of the report box.
    static bool selectsText(const QWidget& widget);
    bool isForAGoneWindow(const QWidget& widget) const;

    std::function<bool(const QWidget&)> m_isGone;
    bool m_dropping = false;
    // The control the first click of the last quick run of clicks was for.
    QPointer<QWidget> m_runStart;
    // When, where and with which button the last press came.
    Qt::MouseButton m_lastButton = Qt::NoButton;
    quint64 m_lastTime = 0;
    QPointF m_lastPlace;
};

} // namespace zf
