// SPDX-License-Identifier: MIT
#include "screen_flow.h"

#include "form3.h"
#include "form4.h"
#include "form5.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>

namespace zf {

namespace {

std::size_t slotOf(Phase phase)
{
    return static_cast<std::size_t>(phase);
}

std::unique_ptr<GameWindow> makeWindow(Phase phase, ScreenFlow& flow)
{
    switch (phase) {
    case Phase::Title:
    case Phase::VenueChoice: return std::make_unique<GameWindow>(flow, phase);
    case Phase::Hiring: return std::make_unique<Form3>(flow);
    case Phase::Card: return std::make_unique<Form4>(flow);
    case Phase::Results: return std::make_unique<Form5>(flow);
    }
    return nullptr;
}

void centre(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
}

} // namespace

// The second click of a quick double-click lands wherever the first one left the pointer: on
// the window or the picker that the first click brought up, or on a message box. Every control
// acts on a single click, so the later clicks of a quick run act nowhere, except that on the
// text the run began on they pick a word or a line as everywhere (the report, the verdict).
// Mouse events for a window that is hidden by then are dropped too: those queued before the
// move, and the release of a press held while another move (a screen reader's) hid it. Qt
// marks only the second press of a run as a double-click, a third comes as a plain press, so
// the guard judges time, place and button itself, as Qt does.
class ClickGuard final : public QObject {
public:
    explicit ClickGuard(const ScreenFlow& flow) : m_flow(flow) { qApp->installEventFilter(this); }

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
            m_dropping = (later && !onTheSameText) || isForAHiddenWindow(*widget);
        }
        // A press, and everything up to its release, belongs to the window it began on: once
        // that window is hidden (a move made meanwhile by a screen reader, or queued before),
        // the rest of it acts nowhere.
        const bool drop = m_dropping || isForAHiddenWindow(*widget);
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

    // Message boxes and drop-down lists are windows of their own and are not the flow's.
    bool isForAHiddenWindow(const QWidget& widget) const
    {
        auto* window = qobject_cast<const GameWindow*>(widget.window());
        return window && window != m_flow.shownWindow();
    }

    const ScreenFlow& m_flow;
    bool m_dropping = false;
    // The control the first click of the last quick run of clicks was for.
    QPointer<QWidget> m_runStart;
    // When, where and with which button the last press came.
    Qt::MouseButton m_lastButton = Qt::NoButton;
    quint64 m_lastTime = 0;
    QPointF m_lastPlace;
};

ScreenFlow::ScreenFlow(GameState& game, RandomSource& random, MessageBox& messages, ProgramEnd& end)
    : m_game(game),
      m_random(random),
      m_messages(messages),
      m_end(end),
      m_guard(std::make_unique<ClickGuard>(*this))
{
}

ScreenFlow::~ScreenFlow() = default;

void ScreenFlow::start()
{
    showPhase(m_game.phase);
}

void ScreenFlow::showPhase(Phase newPhase)
{
    if (m_started && newPhase == m_shown) {
        windowFor(newPhase).redraw();
        return;
    }
    const Phase old = m_shown;
    GameWindow& next = windowFor(newPhase);
    next.prepareToShow(old);
    next.show();
    next.raise();
    next.activateWindow();
    if (GameWindow* previous = window(old); previous && previous != &next)
        previous->hide();
    m_shown = newPhase;
    m_started = true;
}

void ScreenFlow::closeBoxClicked()
{
    m_end.endProgram();
}

GameWindow* ScreenFlow::window(Phase phase) const
{
    return m_windows.at(slotOf(phase)).get();
}

GameWindow* ScreenFlow::shownWindow() const
{
    return m_started ? window(m_shown) : nullptr;
}

GameWindow& ScreenFlow::windowFor(Phase phase)
{
    auto& slot = m_windows.at(slotOf(phase));
    if (!slot) {
        slot = makeWindow(phase, *this);
        centre(*slot);
    }
    return *slot;
}

} // namespace zf
