#include "ScrollBar.h"

#include "RuntimeError.h"

#include <QKeyEvent>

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
