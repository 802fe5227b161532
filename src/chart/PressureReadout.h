#pragma once

#include <cstdint>

// Reading the chart at the cursor, free of any window: the pressure decision
// between the curves of the cursor's row, and the delivery estimate.
namespace chart {

// Which readouts turn red: none; the pressure alone; or power, speed and
// pressure together.
enum class RedReadouts { RedNone, RedPressure, RedPowerSpeedPressure };

struct PressureDecision {
    float pressure; // bar, 4 to 13
    RedReadouts red;
};

// The pressure at cursor column `b`, given the right edges of the 13-, 10-,
// 7- and 4-bar curves in the cursor's row (0 for a curve the row lacks, and
// compared like any other column).
PressureDecision DecidePressure(float b, float curve13X, float curve10X, float curve7X,
                                float curve4X);

enum class PressureClass { At4Bar, At7Bar, At10Bar, At13Bar };

// The caption of Label21 for a class: "@ 4 bar" ... "@ 13 bar".
const char* PressureClassCaption(PressureClass pressureClass);

struct DeliveryEstimate {
    float base;     // the speed's base delivery, as first stored
    float delivery; // m3/min: the base plus the class's allowance
    PressureClass pressureClass;
};

// The delivery at `speedRpm` for the stored `pressure`. Raises Overflow when
// speedRpm - 2000 leaves the 16-bit range.
DeliveryEstimate EstimateDelivery(std::int16_t speedRpm, float pressure);

} // namespace chart
