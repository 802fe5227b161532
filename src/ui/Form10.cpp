#include "Form10.h"

#include "AppIcon.h"
#include "Fonts.h"
#include "PictureBox.h"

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
    // Nothing writes on the drawing, but the box carries the main window's
    // 9.75-point caption font all the same, so any text in it would match.
    Picture1->setFont(CaptionFont());
    Picture1->SetPicture(QImage(QStringLiteral(":/drawing.bmp")));
    Picture1->setFocus();
}
