/*
 * Keeps each line's and shape's painted area current and paints them for their container. A setter
 * stores its value and calls RequestSync. Sync then computes the covered rectangle with Covered
 * and passes it to Repaint, which invalidates the old and new areas and records the new one in
 * shown_. PaintLightweights walks the container's children and lets each line or shape draw
 * itself, offset by the top-left of the container's inside.
 */
#include "Lightweight.h"

#include "Colors.h"

#include <QPainter>
#include <QWidget>

namespace rt {

namespace {
QPen OnePixelPen(std::int32_t bgr)
{
    QPen pen(ToQColor(bgr));
    pen.setWidth(1);
    // A cosmetic pen stays one pixel wide whatever transform the painter has.
    pen.setCosmetic(true);
    return pen;
}

// The pixels of the container's inside that a drawing within `span` (in the
// lightweights' coordinates, from the inside's top-left) can touch: one pixel
// more each way covers how the pen rounds, and nothing outside the inside is
// ever drawn.
QRect Covered(const QWidget& container, QRectF span)
{
    const QRect inside = container.contentsRect();
    if (!(span.left() <= span.right() && span.top() <= span.bottom())) // NaN: all of it
        return inside;
    span.translate(inside.topLeft());
    // Example: a line from (10, 5) to (20, 5) in an inside at (2, 2) becomes (12, 7)-(22, 7), then
    // widens to (11, 6)-(23, 8) before being cut to the inside.
    span.adjust(-1, -1, 1, 1);
    const QRectF within = span & QRectF(inside);
    // toAlignedRect rounds outward to whole pixels and can reach past the inside, so the result is
    // cut to it again.
    return within.isEmpty() ? QRect() : within.toAlignedRect() & inside;
}

void Repaint(QWidget& container, QRect& shown, const QRect& now)
{
    if (now == shown)
        return;
    // Both the old and the new areas are invalidated, so a moved or hidden control is erased where
    // it was.
    container.update(shown);
    container.update(now);
    shown = now;
}
} // namespace

Line::Line(QWidget* container, const char* name) : QObject(container), container_(container)
{
    setObjectName(QString::fromLatin1(name));
}

void Line::SetX1(float v) { x1_ = v; Changed(); }
void Line::SetY1(float v) { y1_ = v; Changed(); }
void Line::SetX2(float v) { x2_ = v; Changed(); }
void Line::SetY2(float v) { y2_ = v; Changed(); }
void Line::SetVisible(bool visible) { visible_ = visible; Changed(); }
void Line::SetBorderColor(std::int32_t bgr) { color_ = bgr; Changed(); }

void Line::Sync()
{
    // normalized orders the corners for a line drawn right to left or bottom to top, so Covered's
    // NaN test is not tripped.
    const QRect now =
        visible_ ? Covered(*container_, QRectF(QPointF(x1_, y1_), QPointF(x2_, y2_)).normalized())
                 : QRect();
    Repaint(*container_, shown_, now);
}

void Line::Paint(QPainter& painter, QPointF origin) const
{
    if (!visible_)
        return;
    painter.setPen(OnePixelPen(color_));
    painter.drawLine(origin + QPointF(x1_, y1_), origin + QPointF(x2_, y2_));
}

Shape::Shape(QWidget* container, const char* name) : QObject(container), container_(container)
{
    setObjectName(QString::fromLatin1(name));
}

void Shape::SetLeft(float v) { left_ = v; Changed(); }
void Shape::SetTop(float v) { top_ = v; Changed(); }
void Shape::SetWidth(float v) { width_ = v; Changed(); }
void Shape::SetHeight(float v) { height_ = v; Changed(); }
void Shape::SetVisible(bool visible) { visible_ = visible; Changed(); }
void Shape::SetBorderColor(std::int32_t bgr) { borderColor_ = bgr; Changed(); }
void Shape::SetSolidFill(std::int32_t bgr)
{
    filled_ = true;
    fillColor_ = bgr;
    Changed();
}

void Shape::Sync()
{
    const bool drawn = visible_ && width_ > 0 && height_ > 0;
    const QRect now =
        drawn ? Covered(*container_, QRectF(left_, top_, width_, height_)) : QRect();
    Repaint(*container_, shown_, now);
}

void Shape::Paint(QPainter& painter, QPointF origin) const
{
    if (!visible_ || width_ <= 0 || height_ <= 0)
        return;
    // The outline covers the pixels from left to left + width - 1.
    const QRectF outline(origin + QPointF(left_, top_), QSizeF(width_ - 1, height_ - 1));
    if (filled_)
        painter.fillRect(QRectF(outline.topLeft(), QSizeF(width_, height_)), ToQColor(fillColor_));
    painter.setPen(OnePixelPen(borderColor_));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
}

void PaintLightweights(const QWidget& container, QPainter& painter)
{
    const QPointF origin = container.contentsRect().topLeft();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QObject* child : container.children()) {
        if (const auto* line = qobject_cast<const Line*>(child))
            line->Paint(painter, origin);
        else if (const auto* shape = qobject_cast<const Shape*>(child))
            shape->Paint(painter, origin);
    }
}

} // namespace rt
