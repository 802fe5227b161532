#include "AppIcon.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

namespace {

// One icon for the program's life: the xcb platform renders a window's icon
// into pixmaps that Qt's pixmap cache keeps by the icon's identity, so a new
// icon for each drawing window would fill the cache anew at every opening.
QIcon* sharedIcon = nullptr;

// Pixmaps belong to the application's GUI: let them go with the QApplication
// rather than at exit, when it is gone. A later QApplication builds anew.
void ReleaseIcon()
{
    delete sharedIcon;
    sharedIcon = nullptr;
}

} // namespace

QIcon AppIcon()
{
    if (!sharedIcon) {
        sharedIcon = new QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/icon.bmp"))));
        qAddPostRoutine(ReleaseIcon);
    }
    return *sharedIcon;
}
