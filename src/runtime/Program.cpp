#include "Program.h"

#include <QApplication>
#include <QWidget>

namespace rt {

namespace {
bool g_ended = false;
}

void EndProgram()
{
    g_ended = true;
    // hide() sends no close event, so no window gets a say in the ending.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

bool ProgramEnded() { return g_ended; }

} // namespace rt
