#include "Program.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace rt {

namespace {
bool g_ended = false;

bool EventLoopRunning()
{
    return QCoreApplication::instance()->thread()->loopLevel() > 0;
}
} // namespace

void EndProgram()
{
    g_ended = true;
    if (!QCoreApplication::instance())
        return;
    // hide() sends no close event, so no window gets a say in the ending.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    if (EventLoopRunning()) {
        QCoreApplication::exit(0);
        return;
    }
    // Ended before the event loop has started: an exit now would be forgotten
    // when the loop starts, which would then run on with every window hidden.
    // The exit waits for the loop instead; outside one it is dropped.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (EventLoopRunning())
            QCoreApplication::exit(0);
    });
}

bool ProgramEnded() { return g_ended; }

} // namespace rt
