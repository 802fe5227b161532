#pragma once

#include "Int16.h"

#include <QFrame>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

// Which pixel a coordinate selects: the one on which the cursor lands when the
// coordinate is put into its scroll bar (coordinate + 1 rounded to the nearest
// whole number, halves to even, less 1), so that a fractional row is read where
// the cursor will show it. A negative coordinate, which is never put into a
// bar, selects no pixel. Returns -1 for no pixel.
inline int PixelIndex(float coordinate, int size)
{
    if (!(coordinate >= 0.0f)) // NaN selects nothing either
        return -1;
    if (coordinate < static_cast<float>(size)) {
        const int whole = static_cast<int>(coordinate);
        if (static_cast<float>(whole) == coordinate) // a whole pixel, the common case
            return whole;
    }
    const double index = RoundHalfEven(static_cast<double>(coordinate) + 1.0) - 1.0;
    return index < size ? static_cast<int>(index) : -1;
}

// A picture box: holds an image (its persistent picture), draws it with the
// lines and shapes it contains on top, answers the colour of any pixel of the
// stored image, and reports mouse presses and moves in the pixels of its inside.
// Presses on its border are not reported.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    enum class Border { None, FixedSingle, Sunken3D };

    PictureBox(QWidget* parent, const char* name, Border border);

    // Auto-size: the box takes the size of its picture plus its border.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // What the pixel query gives outside the picture: a value that matches no
    // colour of a picture.
    static constexpr std::int32_t kNoPixel = -1;

    // Colour of the stored picture at (x, y) as 0x00BBGGRR, whatever lies over
    // it; kNoPixel outside the picture.
    std::int32_t Point(float x, float y) const
    {
        const int column = PixelIndex(x, width_);
        const int row = PixelIndex(y, height_);
        if (column < 0 || row < 0)
            return kNoPixel;
        return colors_[static_cast<std::size_t>(row) * width_ + column];
    }

    // The stored colours (0x00BBGGRR) of the pixel row that y selects, as the
    // pixel query selects it, PictureWidth() of them; null outside the picture.
    const std::int32_t* PixelRow(float y) const
    {
        const int row = PixelIndex(y, height_);
        return row < 0 ? nullptr : colors_.data() + static_cast<std::size_t>(row) * width_;
    }
    int PictureWidth() const { return width_; }

    // Mouse button codes: 1 left, 2 right, 4 middle, 8 and 16 the extra ones;
    // a move reports the sum of the buttons held. Shift code: 1 Shift, 2 Ctrl,
    // 4 Alt, summed.
    static std::int16_t ButtonCode(Qt::MouseButtons buttons);
    static std::int16_t ShiftCode(Qt::KeyboardModifiers modifiers);

signals:
    void MouseDown(std::int16_t button, std::int16_t shift, float x, float y);
    void MouseMove(std::int16_t button, std::int16_t shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF Inside(const QPointF& position) const;
    bool OnInside(const QPointF& at) const;
    bool holdsMouse_ = false; // a button that went down on the inside is held
    QImage picture_;
    std::vector<std::int32_t> colors_; // the picture's pixels as the query gives them
    int width_ = 0;
    int height_ = 0;
};

} // namespace rt
