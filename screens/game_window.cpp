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

constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

GameWindow::GameWindow(ScreenFlow& flow, Picture picture, const char* name)
    : QWidget(nullptr, kFrame)
    , m_flow(flow)
    , m_picture(picture)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("The Zarnow Forums Christmas Special"));
    setWindowIcon(gameIcon());
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    keepAtItsSize(*this);
}

void GameWindow::prepareToShow(Phase)
{
    redraw();
}

void GameWindow::moved()
{
    m_flow.showPhase(m_flow.game().phase);
}

void GameWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundPicture(m_picture, devicePixelRatioF()));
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
