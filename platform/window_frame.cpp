// SPDX-License-Identifier: MIT
#include "window_frame.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace zf {

namespace {

// _MOTIF_WM_HINTS, as X window managers read it: which of the fields below count, the functions
// the frame offers and the decorations it draws.
struct MotifWmHints {
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t inputMode;
    std::uint32_t status;
};
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;

// Weston, asked to maximise a window (or make it full screen), takes no notice of its fixed
// size, and ends the connection when the window does not then fill the size it offers. So, from
// the request until the compositor has put the window back, the window may take that size;
// as soon as the compositor has made it maximised it is asked back to normal, and once it is
// normal again its size is fixed again. A request to minimise cannot be taken back (Wayland
// has no such request): the window is shown anew instead, so that it does not stay out of
// sight with no way back (a message box, modal, would leave the game with no window to use).
class SizeKeeper final : public QObject {
public:
    explicit SizeKeeper(QWidget& window) : QObject(&window), m_window(window)
    {
        QWindow* handle = window.windowHandle();
        handle->installEventFilter(this);
        connect(handle, &QWindow::windowStateChanged, this, &SizeKeeper::asked);
    }

protected:
    // The compositor's answers come as spontaneous state changes, then changes of size.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QWindow* handle = m_window.windowHandle();
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowStateChange && event->spontaneous()
            && (handle->windowStates() & kTooBig))
            QMetaObject::invokeMethod(this, &SizeKeeper::askBack, Qt::QueuedConnection);
        else if ((type == QEvent::WindowStateChange || type == QEvent::Resize) && m_letGo
                 && handle->windowStates() == Qt::WindowNoState && handle->size() == m_fixedSize)
            fix();
        return false;
    }

private:
    static constexpr Qt::WindowStates kTooBig = Qt::WindowMaximized | Qt::WindowFullScreen;

    void asked(Qt::WindowState state)
    {
        if (state == Qt::WindowMinimized) {
            QMetaObject::invokeMethod(this, &SizeKeeper::showAnew, Qt::QueuedConnection);
        } else if (kTooBig.testFlag(state) && !m_letGo) {
            m_letGo = true;
            m_fixedSize = m_window.minimumSize();
            m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }

    // After the compositor's maximised state is acknowledged: asked back before that, weston
    // keeps the window maximised.
    void askBack() { m_window.windowHandle()->setWindowStates(Qt::WindowNoState); }

    void fix()
    {
        m_letGo = false;
        m_window.setFixedSize(m_fixedSize);
    }

    // A dialog is only hidden: whoever runs it shows it again.
    void showAnew()
    {
        m_window.windowHandle()->setWindowStates(Qt::WindowNoState);
        if (!m_window.isVisible())
            return;
        m_window.hide();
        if (!qobject_cast<QDialog*>(&m_window))
            m_window.show();
    }

    QWidget& m_window;
    // The size is not fixed while a maximised or full-screen state is on its way and back.
    bool m_letGo = false;
    // The size it had when it was let go.
    QSize m_fixedSize;
};

} // namespace

// Move and close; a border, the title and its menu, but no resize handles.
void askForAFixedFrame(const QWidget& window)
{
    // Not X: the platform keeps a fixed-size window's frame fixed by itself. (The offscreen
    // platform offers an X interface too, without a connection.)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    static const xcb_atom_t hintsAtom = [connection] {
        constexpr char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }();
    if (hintsAtom == XCB_ATOM_NONE)
        return;
    const MotifWmHints hints{kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionClose,
                             kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0};
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hintsAtom, hintsAtom, 32,
                        sizeof hints / 4, &hints);
}

void keepAtItsSize(QWidget& window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    window.winId();
    new SizeKeeper(window);
}

} // namespace zf
