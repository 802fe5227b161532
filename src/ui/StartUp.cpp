#include "StartUp.h"

#include "AppIcon.h"
#include "Form10.h"
#include "Form5.h"

#include <QApplication>

void InitResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(assets);
}

int StartUp(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitResources();
    QApplication::setWindowIcon(AppIcon());
    auto* main = new Form5();
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
    // The program ends when its last window closes, or at Close.
    const int status = app.exec();
    // Windows still open (hidden by Close) go with the program.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<Form5*>(window) || qobject_cast<Form10*>(window))
            delete window;
    return status;
}
