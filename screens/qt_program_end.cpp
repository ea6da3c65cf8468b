// SPDX-License-Identifier: MIT
#include "qt_program_end.h"

#include <QApplication>
#include <QWidget>

namespace zf {

// Hides every top-level window, then tells the event loop to end with code 0.
void QtProgramEnd::endProgram()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

} // namespace zf
