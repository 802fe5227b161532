#include "Form10.h"

#include "AppIcon.h"
#include "PictureBox.h"

#include <QFont>
#include <QImage>

Form10::Form10(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" KTRb2516"));
    setWindowIcon(AppIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(579, 573);

    Picture1 = new rt::PictureBox(this, "Picture1", rt::PictureBox::Border::Sunken3D);
    Picture1->move(8, 8);
    Picture1->SetPicture(QImage(QStringLiteral(":/drawing.bmp")));
    Picture1->setFocus();
}
