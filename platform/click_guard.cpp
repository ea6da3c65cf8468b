// SPDX-License-Identifier: MIT
#include "click_guard.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointF>
#include <QPointer>
#include <QStyleHints>

namespace zf {

namespace {

class ClickGuard final : public QObject {
public:
    explicit ClickGuard(std::function<bool(const QWidget& window)> isGone)
        : m_isGone(std::move(isGone))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        // Each mouse event is seen once by the widget it is for, and once before that by
        // its window; only the widget's delivery is judged.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const bool later = isLaterClick(*mouse);
            if (!later)
                m_runStart = widget;
            const bool onTheSameText = widget == m_runStart && selectsText(*widget);
            m_dropping = (later && !onTheSameText) || isForAGoneWindow(*widget);
        }
        // A press, and everything up to its release, belongs to the window it began on: once
        // that window is hidden (a move made meanwhile by a screen reader, or queued before),
        // the rest of it acts nowhere.
        const bool drop = m_dropping || isForAGoneWindow(*widget);
        // Dropped from the press up to the release of the last button held.
        if (type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
            m_dropping = false;
        return drop;
    }

private:
    // A press soon after the last one, close to it and of the same button: the second or a
    // later click of a quick run. Notes the press.
    bool isLaterClick(const QMouseEvent& press)
    {
        const QStyleHints* hints = QGuiApplication::styleHints();
        const bool second = press.type() == QEvent::MouseButtonDblClick
            || (m_lastButton == press.button()
                && press.timestamp() - m_lastTime
                    < static_cast<quint64>(hints->mouseDoubleClickInterval())
                && (press.globalPosition() - m_lastPlace).manhattanLength()
                    <= hints->mouseDoubleClickDistance());
        m_lastButton = press.button();
        m_lastTime = press.timestamp();
        m_lastPlace = press.globalPosition();
        return second;
    }
    // Text the player selects by mouse: the verdict, and the page of the report box.
    static bool selectsText(const QWidget& widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(&widget))
            return label->textInteractionFlags() & Qt::TextSelectableByMouse;
        return qobject_cast<const QPlainTextEdit*>(widget.parentWidget()) != nullptr;
    }
    bool isForAGoneWindow(const QWidget& widget) const { return m_isGone(*widget.window()); }

    std::function<bool(const QWidget&)> m_isGone;
    bool m_dropping = false;
    // The control the first click of the last quick run of clicks was for.
    QPointer<QWidget> m_runStart;
    // When, where and with which button the last press came.
    Qt::MouseButton m_lastButton = Qt::NoButton;
    quint64 m_lastTime = 0;
    QPointF m_lastPlace;
};

} // namespace

std::unique_ptr<QObject> guardClicks(std::function<bool(const QWidget& window)> isGone)
{
    return std::make_unique<ClickGuard>(std::move(isGone));
}

} // namespace zf
