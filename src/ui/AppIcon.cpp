#include "AppIcon.h"

#include <QImage>
#include <QPixmap>

QIcon AppIcon()
{
    return QIcon(QPixmap::fromImage(QImage(QStringLiteral(":/icon.bmp"))));
}
