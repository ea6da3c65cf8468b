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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("christmas-special"));
    QApplication::setWindowIcon(zf::gameIcon());

    zf::GameState game;
    zf::ClockRandomSource random;
    zf::QtMessageBox messages;
    zf::QtProgramEnd end;
    zf::ScreenFlow flow(game, random, messages, end);
    flow.start();
    return QApplication::exec();
}
