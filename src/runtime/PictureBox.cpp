#include "PictureBox.h"

#include "Lightweight.h"

#include <QMouseEvent>
#include <QPainter>

namespace rt {

PictureBox::PictureBox(QWidget* parent, const char* name, Border border) : QFrame(parent)
{
    setObjectName(QString::fromLatin1(name));
    switch (border) {
    case Border::None: setFrameStyle(QFrame::NoFrame); break;
    case Border::FixedSingle: setFrameStyle(QFrame::Box | QFrame::Plain); setLineWidth(1); break;
    case Border::Sunken3D: setFrameStyle(QFrame::WinPanel | QFrame::Sunken); break;
    }
    setFocusPolicy(Qt::StrongFocus);
    // Moves come in with no button held as well; the handler judges them.
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void PictureBox::SetPicture(const QImage& picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    bits_ = picture_.constBits();
    bytesPerLine_ = picture_.bytesPerLine();
    width_ = picture_.width();
    height_ = picture_.height();
    const int frame = frameWidth();
    resize(picture_.width() + 2 * frame, picture_.height() + 2 * frame);
    update();
}

std::int16_t PictureBox::ButtonCode(Qt::MouseButtons buttons)
{
    std::int16_t code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    if (buttons & Qt::BackButton) code |= 8;
    if (buttons & Qt::ForwardButton) code |= 16;
    return code;
}

std::int16_t PictureBox::ShiftCode(Qt::KeyboardModifiers modifiers)
{
    std::int16_t code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

QPointF PictureBox::Inside(const QPointF& position) const
{
    return position - QPointF(contentsRect().topLeft());
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event); // the border
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    const QPointF origin = contentsRect().topLeft();
    painter.drawImage(origin, picture_);
    PaintLightweights(*this, painter, origin);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = Inside(event->position());
    emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                   static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = Inside(event->position());
    emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()),
                   static_cast<float>(at.x()), static_cast<float>(at.y()));
}

} // namespace rt
