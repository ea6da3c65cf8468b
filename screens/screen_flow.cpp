#include "screen_flow.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace zf {

namespace {

std::size_t slotOf(Phase phase)
{
    return static_cast<std::size_t>(phase);
}

std::unique_ptr<GameWindow> makeWindow(Phase phase, ScreenFlow& flow)
{
    switch (phase) {
    case Phase::Title: return std::make_unique<Form1>(flow);
    case Phase::VenueChoice: return std::make_unique<Form2>(flow);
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

ScreenFlow::ScreenFlow(GameState& game, RandomSource& random, MessageBox& messages,
                       ProgramEnd& end)
    : m_game(game)
    , m_random(random)
    , m_messages(messages)
    , m_end(end)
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
