// SPDX-License-Identifier: MIT
// Plays one whole game by clicks through the windows fixture and saves a picture of every
// window on the way, of the message boxes over their windows, and of each icon size the
// title window hands to the window system (see tools/screenshots).
//
//   screenshots OUT_DIR [METAINFO_DIR]

#include "artwork.h"
#include "fakes.h"
#include "modal_box.h"
#include "runtime_dir.h"
#include "screens_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

namespace {

using namespace zf;

// Drives the real windows through one fixed game and writes a PNG at chosen points. main sets the
// output directory and the application icon, then playThrough clicks its way from the title window
// back to it, with shot() picturing windows and PicturedBox picturing and answering message boxes.
// Failures travel as exceptions to main, which turns them into exit code 1. This directory has to
// be set before the first save().
QString g_out;

void save(const QPixmap& picture, const QString& name)
{
    const QString path = QDir(g_out).filePath(name);
    if (!picture.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("screenshots: %s\n", qPrintable(path));
}

// The window as painted, with a box over it at its place on the screen when one is up.
QPixmap picture(QWidget& window, QWidget* box = nullptr)
{
    // Lets pending events, repaints among them, run before the window is grabbed.
    QApplication::processEvents();
    QRect area = window.frameGeometry();
    // The union makes room for a box that reaches beyond the window's edges.
    if (box)
        area |= box->frameGeometry();
    QPixmap canvas(area.size());
    // A new QPixmap has undefined contents, and grab() does not cover the window frames, so those
    // parts stay black.
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    // Screen positions become canvas positions by taking off the area's corner: a frame at (100,
    // 100) with its contents at (104, 130) draws them at (4, 30).
    painter.drawPixmap(window.geometry().topLeft() - area.topLeft(), window.grab());
    if (box)
        painter.drawPixmap(box->geometry().topLeft() - area.topLeft(), box->grab());
    return canvas;
}

// The game's own Qt message box; each box is pictured over the window it belongs to, then
// answered with its first button (Ok).
class PicturedBox {
public:
    // To be called before the click that raises a box. The name stays until replaced, so a second
    // box under the same name would overwrite the first picture.
    void nextName(QString name) { m_name = std::move(name); }

    Answer ask(const Message& message)
    {
        // The timer is queued before askInABox blocks and fires from the event loop that runs
        // while the box is up. Its closing click is what lets ask() return.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                throw std::logic_error("no message box came up");
            if (!QTest::qWaitForWindowExposed(box))
                throw std::logic_error("the message box was never shown");
            if (!box->parentWidget())
                throw std::logic_error("the message box belongs to no window");
            save(picture(*box->parentWidget()->window(), box), m_name);
            box->buttons().constFirst()->click();
        });
        return askInABox(message);
    }

private:
    QString m_name;
};

void shot(ScreenFlow& flow, const QString& name)
{
    GameWindow& window = *flow.shownWindow();
    // Grabbing waits until the window system has exposed the window; a timeout throws with the
    // picture's name.
    if (!QTest::qWaitForWindowExposed(&window))
        throw std::logic_error("the window was never shown: " + name.toStdString());
    save(picture(window), name);
}

void saveIcons()
{
    // Reads the icon that main gave the application, so it depends on that call. A 32 by 32 size
    // is saved as icon-32x32.png.
    const QIcon icon = QApplication::windowIcon();
    for (const QSize& size : icon.availableSizes())
        save(icon.pixmap(size),
             QStringLiteral("icon-%1x%2.png").arg(size.width()).arg(size.height()));
}

void playThrough(ScreenFlow& flow, PicturedBox& messages)
{
    test::WindowPlayer player(flow);
    // Clicking a slot opens the picker, and its first entry is then taken.
    const auto book = [&](int n, Side side) {
        player.click(Form4View::slot(n, side));
        player.clickEntry(0);
    };

    flow.start();
    shot(flow, "1-title.png");
    saveIcons();
    player.click(Form1View::bringItOn);
    shot(flow, "2-venues.png");

    player.click(Form2View::zone(4));
    player.hireCheapest();
    shot(flow, "3-hiring.png");
    // The name is set first because the box comes up, and is pictured, inside the next click.
    messages.nextName("3b-hiring-message.png");
    player.clickCell(kShowSize);

    player.click(Form3View::ok);
    book(1, Side::A);
    book(1, Side::B);
    book(2, Side::A);
    player.click(Form4View::arrow(1, Side::A));
    shot(flow, "4-card.png");
    // This slot is left with its picker open for the picture; the entry clicked afterwards
    // completes the booking.
    player.click(Form4View::slot(2, Side::B));
    shot(flow, "4b-card-picker.png");
    player.clickEntry(0);
    player.bookAll();
    player.click(Form4View::arrow(2, Side::B));
    player.click(Form4View::arrow(4, Side::A));
    player.click(Form4View::arrow(7, Side::B));
    shot(flow, "4c-card-full.png");

    player.click(Form4View::confirm);
    shot(flow, "5-results.png");
    player.click(Form5View::tryAgain);
    shot(flow, "6-title-again.png");
    messages.nextName("7-merry-christmas.png");
    player.click(Form1View::notUpToIt);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: screenshots OUT_DIR [METAINFO_DIR]\n");
        return 2;
    }
    // Held in a variable so that it lasts until main returns, and made before the application
    // object exists.
    const auto runtimeDir = zf::test::privateRuntimeDir();
    // Qt takes this policy only before the application object is created.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(gameIcon());
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);

    GameState game;
    // A fixed seed gives the same draws on each run, so the pictures can be compared.
    test::SeededRandom random(test::kFixtureSeed);
    PicturedBox messages;
    // The flow's callback counts into this by reference, so it is declared before the flow and
    // outlives it.
    int ends = 0;
    ScreenFlow flow(
        game, random, [&messages](const Message& m) { return messages.ask(m); },
        [&ends] { ++ends; });
    try {
        playThrough(flow, messages);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshots: %s\n", e.what());
        return 1;
    }
    // Exactly one end is expected, from the last click of the play-through.
    if (ends != 1) {
        std::fprintf(stderr, "screenshots: the game did not end after Merry Christmas\n");
        return 1;
    }
    if (argc == 3) {
        const QDir metainfo(QString::fromLocal8Bit(argv[2]));
        QDir().mkpath(metainfo.path());
        for (const auto& [from, to] : {std::pair{"1-title", "title"},
                                       {"3-hiring", "hiring"},
                                       {"4-card", "card"},
                                       {"5-results", "results"}}) {
            const QString target = metainfo.filePath(QString::fromLatin1(to) + ".png");
            // QFile::copy does not overwrite an existing file, so the old picture goes first.
            QFile::remove(target);
            QFile::copy(QDir(g_out).filePath(QString::fromLatin1(from) + ".png"), target);
            std::printf("screenshots: %s\n", qPrintable(target));
        }
    }
    return 0;
}
