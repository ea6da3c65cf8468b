// SPDX-License-Identifier: MIT
// On a pure Wayland session (no XWayland) Qt 6.4 draws every window's frame itself, with a
// minimise and a maximise box that it cannot be told to leave out, and the compositor (weston)
// offers no frame of its own. What those boxes ask for is undone: the window and the message
// box stay at their size and on screen, and the game goes on. Run by wayland_frame_check.sh
// against a headless weston that can take screenshots.

#include "fakes.h"
#include "form1_view.h"
#include "game_state.h"
#include "game_window.h"
#include "modal_box.h"
#include "named_case.h"
#include "qt_values.h"
#include "screen_flow.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace zf::test {
namespace {

enum class Request { Maximise, FullScreen, Minimise };

struct Case : test::NamedCase<Case> {
    Request request;
    bool onTheMessageBox;
};

// What the frame's boxes call on a click (and what a compositor's own frame would ask for).
void ask(QWindow& window, Request request)
{
    switch (request) {
    case Request::Maximise:
        window.setWindowStates(window.windowStates() ^ Qt::WindowMaximized);
        return;
    case Request::FullScreen: window.setWindowStates(Qt::WindowFullScreen); return;
    case Request::Minimise: window.setWindowState(Qt::WindowMinimized); return;
    }
}

// How many pixels of the compositor's screen have about the colour `colour` (its conversions
// leave a colour within a step or two). A client cannot tell whether the compositor shows its
// window; weston's screenshooter can.
int pixelsOnScreen(QRgb colour)
{
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000))
        return -1;
    const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    if (shots.isEmpty())
        return -1;
    const QImage screen(dir.filePath(shots.front()));
    const auto near = [colour](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(colour)) < 8
            && std::abs(qGreen(pixel) - qGreen(colour)) < 8
            && std::abs(qBlue(pixel) - qBlue(colour)) < 8;
    };
    int count = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x)
            count += near(screen.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

// The label-buttons' navy: the title window's two buttons while it is on screen.
int navyOnScreen()
{
    return pixelsOnScreen(qRgb(0x00, 0x00, 0x40));
}

// The toolkit's window colour: Qt's frames, and a message box.
int frameColourOnScreen()
{
    return pixelsOnScreen(QApplication::palette().color(QPalette::Window).rgb());
}

// What the player sees of a window once the compositor has answered.
std::string seen(const QWidget& window)
{
    QTest::qWait(500);
    const QWindow* handle = window.windowHandle();
    return std::to_string(window.width()) + " x " + std::to_string(window.height())
        + (window.minimumSize() == window.maximumSize() ? " fixed" : " not fixed")
        + (handle && handle->isVisible() && handle->isExposed() ? ", shown" : ", not shown")
        + (handle && handle->windowStates() == Qt::WindowNoState ? ", normal" : ", not normal");
}

class WaylandFrameTest : public ::testing::TestWithParam<Case> {
protected:
    GameState game;
    SeededRandom random{kFixtureSeed};
    int ends = 0;
};

TEST_P(WaylandFrameTest, aRequestOfTheFramesBoxesLeavesTheWindowAtItsSizeOnScreen)
{
    ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        << "not on Wayland but on " << qPrintable(QGuiApplication::platformName());
    ScreenFlow flow(game, random, askInABox, [this] { ++ends; });
    flow.start();
    GameWindow* title = flow.shownWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
    const std::string normal = seen(*title);
    ASSERT_EQ(normal, "792 x 573 fixed, shown, normal");
    const int navy = navyOnScreen();
    ASSERT_GT(navy, 5000) << "the title window's buttons are not on the screenshot";

    if (!GetParam().onTheMessageBox) {
        ask(*title->windowHandle(), GetParam().request);
        EXPECT_EQ(seen(*title), normal);
        EXPECT_GT(navyOnScreen(), navy / 2) << "the title window is out of sight";
        // The game goes on: "Bring It On!" moves to the venue window.
        QTest::mouseClick(widgetOf<QWidget>(title, Form1View::bringItOn), Qt::LeftButton);
        EXPECT_EQ(game.phase, Phase::VenueChoice);
        return;
    }
    std::string boxBefore;
    std::string boxAfter;
    bool answeredByTheRequest = false;
    // The box and the frames of both windows are drawn in it, the box about half of it.
    int frameColourBefore = 0;
    int frameColourAfter = 0;
    // Asked of the box as it comes up; looked at, and answered, a second later.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        boxBefore = seen(*box);
        frameColourBefore = frameColourOnScreen();
        ask(*box->windowHandle(), GetParam().request);
        QTimer::singleShot(1000, [&] {
            answeredByTheRequest = ends > 0;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxAfter = seen(*box);
            frameColourAfter = frameColourOnScreen();
            box->button(QMessageBox::Ok)->click();
        });
    });
    // "I'm Not Up To It": "Merry Christmas!" in a box, and the game ends once it is answered.
    QTest::mouseClick(widgetOf<QWidget>(title, Form1View::notUpToIt), Qt::LeftButton);
    EXPECT_NE(boxBefore, "") << "no message box came up";
    EXPECT_FALSE(answeredByTheRequest);
    EXPECT_EQ(boxAfter, boxBefore);
    EXPECT_GT(frameColourAfter, frameColourBefore * 9 / 10) << "the box is out of sight";
    EXPECT_EQ(seen(*title), normal);
    EXPECT_EQ(ends, 1) << "the answered box did not end the game";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    EveryBox, WaylandFrameTest,
    ::testing::Values(Case{"maximiseTheWindow", Request::Maximise, false},
                      Case{"fullScreenTheWindow", Request::FullScreen, false},
                      Case{"minimiseTheWindow", Request::Minimise, false},
                      Case{"maximiseTheMessageBox", Request::Maximise, true},
                      Case{"minimiseTheMessageBox", Request::Minimise, true}),
    test::CaseName{});
// clang-format on

} // namespace
} // namespace zf::test
