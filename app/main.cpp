#include "accessibility.h"
#include "artwork.h"
#include "game_state.h"
#include "qt_message_box.h"
#include "qt_program_end.h"
#include "random_source.h"
#include "screen_flow.h"

#include <QApplication>

// The game: one game state for the life of the program, the title window centred, and the
// user-interface loop until the player quits.
int main(int argc, char* argv[])
{
    // At fractional scale factors (1.25, 1.5) the windows keep their true size: the pictures
    // are rendered at the exact device pixel ratio, so they map one to one onto device pixels
    // and stay sharp, and text is drawn at the device's resolution. Rounding the factor would
    // make the fixed 792 x 573 windows a third too big at 1.5, or too small at 1.25.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("christmas-special"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zarnowforums.christmasspecial"));
    QApplication::setWindowIcon(zf::gameIcon());

    zf::GameState game;
    zf::ClockRandomSource random;
    zf::QtMessageBox messages;
    zf::QtProgramEnd end;
    zf::installAccessibility();
    zf::ScreenFlow flow(game, random, messages, end);
    flow.start();
    return QApplication::exec();
}
