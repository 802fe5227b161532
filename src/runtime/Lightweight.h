#pragma once

#include "ScreenSync.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRect>

#include <cstdint>

class QPainter;
class QWidget;

// Lightweight controls: lines and shapes that own no window. Their container
// draws them over its own content (and under its child windows), in the order
// they were created, at coordinates counted in the container's pixels from
// the top-left of its inside. Every property reads back exactly as last set.
// A change repaints only the area that the control covered before and the one
// it covers now, and nothing when it ends where it was.
namespace rt {

class Line : public QObject, private ScreenSync {
    Q_OBJECT
public:
    Line(QWidget* container, const char* name);

    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    bool Visible() const { return visible_; }
    std::int32_t BorderColor() const { return color_; }

    void SetX1(float v);
    void SetY1(float v);
    void SetX2(float v);
    void SetY2(float v);
    void SetVisible(bool visible);
    void SetBorderColor(std::int32_t bgr);

    void Paint(QPainter& painter, QPointF origin) const;

private:
    void Changed() { RequestSync(); }
    void Sync() override;
    QWidget* container_;
    QRect shown_; // the container's area that shows the line; empty when hidden
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool visible_ = true;
    std::int32_t color_ = 0;
};

class Shape : public QObject, private ScreenSync {
    Q_OBJECT
public:
    Shape(QWidget* container, const char* name);

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    bool Visible() const { return visible_; }
    std::int32_t BorderColor() const { return borderColor_; }
    bool Filled() const { return filled_; }
    std::int32_t FillColor() const { return fillColor_; }

    void SetLeft(float v);
    void SetTop(float v);
    void SetWidth(float v);
    void SetHeight(float v);
    void SetVisible(bool visible);
    void SetBorderColor(std::int32_t bgr);
    // A solid fill in the given colour; without it the rectangle is an outline.
    void SetSolidFill(std::int32_t bgr);

    void Paint(QPainter& painter, QPointF origin) const;

private:
    void Changed() { RequestSync(); }
    void Sync() override;
    QWidget* container_;
    QRect shown_; // the container's area that shows the shape; empty when hidden
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    std::int32_t borderColor_ = 0;
    bool filled_ = false;
    std::int32_t fillColor_ = 0;
};

// Draws every line and shape that `container` holds, oldest first, from the
// top-left of its inside.
void PaintLightweights(const QWidget& container, QPainter& painter);

} // namespace rt
