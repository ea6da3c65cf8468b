// SPDX-License-Identifier: MIT
#include "game_window.h"

#include "labels.h"
#include "screen_flow.h"
#include "wayland_frame.h"
#include "x_frame_hints.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>

namespace zf {

namespace {

// CustomizeWindowHint drops the default title bar hints, so only the parts named here are asked
// for.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

GameWindow::GameWindow(ScreenFlow& flow, Phase window)
    : QWidget(nullptr, kFrame),
      m_flow(flow),
      m_window(window)
{
    setObjectName(QString::fromLatin1(windowName(window)));
    setWindowTitle(qtext(kCaption));
    setWindowIcon(gameIcon());
    setFixedSize(kClientWidth, kClientHeight);
    // Qt then does not clear the area before paintEvent, so the picture has to cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    keepAtItsSize(*this);
    // Made in the base constructor so that a derived one can already find its labels with
    // widgetOf.
    addControls(this, controlsOf(window));
}

void GameWindow::prepareToShow(Phase)
{
    redraw();
}

void GameWindow::moved()
{
    m_flow.showPhase(m_flow.game().phase);
}

// The outcome decides how much is shown anew: nothing, this window through its own redraw, or the
// window of the phase the game is now in.
void GameWindow::act(const Click& click)
{
    Session session{m_flow.game(), m_flow.random(), m_flow.messages(), m_flow.programEnd()};
    switch (zf::click(session, m_window, click)) {
    case Outcome::Unchanged: break;
    case Outcome::Redraw: redraw(); break;
    case Outcome::Moved: moved(); break;
    }
}

void GameWindow::actOnClicks(std::span<const Control> controls)
{
    for (const Control& control : controls) {
        if (takesClicks(control.style)) {
            // The handler keeps its own copy of the name, because the controls may be a temporary,
            // like the array Form3 passes, gone before the first click.
            connect(widgetOf(this, control), &ClickLabel::clicked, this,
                    [this, name = control.name] { act({name}); });
        }
    }
}

void GameWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The ratio is read at each paint, so a change of screen scale picks the matching picture.
    painter.drawPixmap(0, 0, backgroundPicture(pictureOf(m_window), devicePixelRatioF()));
}

void GameWindow::showEvent(QShowEvent* event)
{
    // Sent when the native window exists and before it is mapped.
    QWidget::showEvent(event);
    askForAFixedFrame(*this);
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // The close box ends the game, so no hidden window is left running with none visible.
    event->ignore();
    m_flow.closeBoxClicked();
}

} // namespace zf
