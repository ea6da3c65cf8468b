// SPDX-License-Identifier: MIT
#include "screen_flow.h"

#include "click_guard.h"
#include "game_window.h"
#include "modal_box.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace zf {

namespace {

std::unique_ptr<GameWindow> makeWindow(Phase phase, ScreenFlow& flow)
{
    switch (phase) {
    case Phase::Title:
    case Phase::VenueChoice: return std::make_unique<GameWindow>(flow, phase);
    case Phase::Hiring: return makeHiringWindow(flow);
    case Phase::Card: return makeCardWindow(flow);
    case Phase::Results: return makeResultsWindow(flow);
    }
    return nullptr;
}

void centre(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Centres within the area left free by panels and taskbars. Without a primary screen the
    // window keeps its place.
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
}

// From inside the event loop: every window goes at once, then the loop returns from exec().
void endProgram()
{
    // Hidden first because exit() only tells the event loop to stop: it returns here, and the loop
    // ends once control is back in it.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

// The name of the message's button that gives the answer.
std::string_view buttonFor(Buttons buttons, Answer answer)
{
    for (const MessageButton& button : messageButtonsOf(buttons)) {
        if (button.answer == answer)
            return button.name;
    }
    return {};
}

} // namespace

ScreenFlow::ScreenFlow(GameState& game, RandomSource& random)
    : ScreenFlow(game, random, askInABox, endProgram)
{
}

ScreenFlow::ScreenFlow(GameState& game, RandomSource& random, Ask ask, End end)
    : m_session{game, random},
      m_ask(std::move(ask)),
      m_end(std::move(end)),
      m_guard(guardClicks([this](const QWidget& window) {
          // True for a game window other than the one on screen. Any other widget, such as a
          // message box, fails the cast and gives false. The shown window is looked up at each
          // call, so the answer follows every move.
          const auto* game = qobject_cast<const GameWindow*>(&window);
          return game != nullptr && game != shownWindow();
      }))
{
}

// Defined here, where GameWindow is complete, because the header only declares it and unique_ptr
// must be able to delete it.
ScreenFlow::~ScreenFlow() = default;

void ScreenFlow::start()
{
    showPhase(m_session.game.phase);
}

void ScreenFlow::showPhase(Phase newPhase)
{
    // m_shown starts as Title, so without m_started a first call for Title would only redraw and
    // never show the window.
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
    // Hidden only after the next window is up, so the screen is not left empty between them. At
    // the first call the old window is either not made yet or is the next one itself.
    if (GameWindow* previous = window(old); previous && previous != &next)
        previous->hide();
    m_shown = newPhase;
    m_started = true;
}

void ScreenFlow::act(Phase window, const Click& click)
{
    Response response = zf::click(m_session, window, click);
    putOnScreen(response);
    while (response.message) {
        const Message asked = *response.message;
        const Answer answer = m_ask(asked);
        // The answer goes to the window the last response named, which may differ from the one
        // first clicked. The new response may carry a message too, hence the loop.
        response = zf::click(m_session, response.window, {buttonFor(asked.buttons, answer)});
        putOnScreen(response);
    }
}

void ScreenFlow::putOnScreen(const Response& response)
{
    switch (response.outcome) {
    case Outcome::Unchanged: break;
    case Outcome::Redraw: windowFor(response.window).redraw(); break;
    case Outcome::Moved: showPhase(response.window); break;
    case Outcome::Ended: m_end(); break;
    }
}

GameWindow* ScreenFlow::window(Phase phase) const
{
    return m_windows.at(static_cast<std::size_t>(phase)).get();
}

GameWindow* ScreenFlow::shownWindow() const
{
    return m_started ? window(m_shown) : nullptr;
}

GameWindow& ScreenFlow::windowFor(Phase phase)
{
    auto& slot = m_windows.at(static_cast<std::size_t>(phase));
    // Centred only when made, so a window the player has dragged is not centred again when its
    // phase returns.
    if (!slot) {
        slot = makeWindow(phase, *this);
        centre(*slot);
    }
    return *slot;
}

} // namespace zf
