#include "ScrollBar.h"

#include "RuntimeError.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

namespace rt {

namespace {
void Check16(int value)
{
    if (value < -32768 || value > 32767)
        Raise(ErrorCode::Overflow);
}
} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setRange(0, 32767);
    setValue(0);
    setSingleStep(1);
    setPageStep(1);
    // Nothing moves while the thumb is dragged: the value, and with it Change,
    // follows only when the thumb is let go.
    setTracking(false);
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::Change);
}

void ScrollBar::SetValue(int value)
{
    if (value < minimum() || value > maximum())
        Raise(ErrorCode::InvalidPropertyValue);
    setValue(value); // emits valueChanged, and so Change, only for a new value
}

void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_Left:
    case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
    case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
    case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
    case Qt::Key_Home: triggerAction(SliderToMinimum); break;
    case Qt::Key_End: triggerAction(SliderToMaximum); break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
}

// The middle button would jump the thumb to the pointer, and drag it from
// there; a click in the track steps by 1, so the middle button does nothing.
void ScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QScrollBar::mousePressEvent(event);
}

// Its release would let go of a thumb that the left button is dragging.
void ScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QScrollBar::mouseReleaseEvent(event);
}

// The thumb's place follows the value alone once size, range and style are
// set: the bar's style options are taken afresh only when one of those may
// have changed.
QRect ScrollBar::ThumbRect() const
{
    if (!thumbOption_) {
        thumbOption_.emplace();
        initStyleOption(&*thumbOption_);
    }
    thumbOption_->sliderPosition = sliderPosition();
    thumbOption_->sliderValue = value();
    return style()->subControlRect(QStyle::CC_ScrollBar, &*thumbOption_, QStyle::SC_ScrollBarSlider,
                                   this);
}

// Styles draw the thumb's outline a pixel or two beyond its place.
QRect ScrollBar::ThumbArea() const { return ThumbRect().adjusted(-2, -2, 2, 2) & rect(); }

// With the focus, a focus frame inside the thumb shows which bar the keys
// move, however the bar got the focus (some styles frame only what the
// keyboard focused).
void ScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.rect = ThumbRect().adjusted(2, 2, -2, -2);
    frame.backgroundColor = palette().color(QPalette::Button);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

// A new value repaints the thumb's old and new places. At either end of the
// range the arrows may change their look as well, so the whole bar repaints.
void ScrollBar::sliderChange(SliderChange change)
{
    if (change != SliderValueChange)
        thumbOption_.reset();
    const QRect thumb = ThumbArea();
    const auto atAnEnd = [&](int v) { return v <= minimum() || v >= maximum(); };
    if (change == SliderValueChange && !atAnEnd(shownValue_) && !atAnEnd(value())) {
        update(shownThumb_);
        update(thumb);
    } else {
        QScrollBar::sliderChange(change);
    }
    shownThumb_ = thumb;
    shownValue_ = value();
}

void ScrollBar::changeEvent(QEvent* event)
{
    QScrollBar::changeEvent(event);
    thumbOption_.reset();
}

void ScrollBar::resizeEvent(QResizeEvent* event)
{
    QScrollBar::resizeEvent(event);
    thumbOption_.reset();
    shownThumb_ = ThumbArea();
}

// A new range that no longer holds the value moves the value into it, which
// raises Change like any other new value.
void ScrollBar::SetMin(int value)
{
    Check16(value);
    setMinimum(value);
}

void ScrollBar::SetMax(int value)
{
    Check16(value);
    setMaximum(value);
}

} // namespace rt
