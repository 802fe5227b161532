#pragma once

#include <QScrollBar>
#include <QStyleOptionSlider>

#include <optional>

namespace rt {

// A scroll bar with the runtime's semantics. Its value, minimum and maximum
// are 16-bit. Setting a value outside minimum..maximum from code raises a
// run-time error and changes nothing. Change is raised synchronously, inside
// the setting, and only when the value really changes; setting the value it
// holds raises nothing. The user's arrows, track clicks and keys raise Change
// at once; a dragged thumb raises it once, when it is released at a new value.
// The middle button does nothing on a bar. A bar with the keyboard focus marks
// its thumb. A new value repaints the thumb where it was and where it is.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);

    int Value() const { return value(); }
    void SetValue(int value);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void SetMin(int value);
    void SetMax(int value);
    int SmallChange() const { return singleStep(); }
    int LargeChange() const { return pageStep(); }

signals:
    void Change();

protected:
    // Right and Down step up, Left and Up step down, Page Down and Page Up
    // step by a track click, Home and End go to the ends: for both
    // orientations alike.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    QRect ThumbRect() const;
    QRect ThumbArea() const;
    void changeEvent(QEvent* event) override;
    QRect shownThumb_;   // the area of the thumb drawn for the value last shown
    mutable std::optional<QStyleOptionSlider> thumbOption_;
    int shownValue_ = 0;
};

} // namespace rt
