#include "PictureBox.h"

#include "Lightweight.h"

#include <QMouseEvent>
#include <QPaintEvent>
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
    width_ = picture_.width();
    height_ = picture_.height();
    colors_.resize(static_cast<std::size_t>(width_) * height_);
    for (int row = 0; row < height_; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(picture_.constScanLine(row));
        std::int32_t* into = colors_.data() + static_cast<std::size_t>(row) * width_;
        for (int column = 0; column < width_; ++column)
            into[column] = (qBlue(line[column]) << 16) | (qGreen(line[column]) << 8) | qRed(line[column]);
    }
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

// Only the part that needs it: a crosshair move repaints a few thin strips.
void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event); // the border
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    const QRect dirty = event->rect() & inside;
    if (!dirty.isEmpty())
        painter.drawImage(dirty.topLeft(), picture_, dirty.translated(-inside.topLeft()));
    PaintLightweights(*this, painter);
}

// The inside, where the picture lies, runs from (0, 0) to its width and height
// (the far edges excluded); the border around it is no part of it.
bool PictureBox::OnInside(const QPointF& at) const
{
    const QSize size = contentsRect().size();
    return at.x() >= 0 && at.x() < size.width() && at.y() >= 0 && at.y() < size.height();
}

// A press on the border is none of the picture's: it raises nothing, and moves
// with only such a button held are reported over the inside alone. A press on
// the inside holds the mouse for the picture box: until every button is up,
// its moves are reported wherever the pointer goes, and so are further presses
// off the box (though not on its border).
void PictureBox::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = Inside(event->position());
    if (OnInside(at))
        holdsMouse_ = true;
    else if (const QPointF p = event->position();
             p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() < height())
        return; // on the border
    emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                   static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        holdsMouse_ = false;
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        holdsMouse_ = false;
    const QPointF at = Inside(event->position());
    if (!holdsMouse_ && !OnInside(at))
        return;
    emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()),
                   static_cast<float>(at.x()), static_cast<float>(at.y()));
}

} // namespace rt
