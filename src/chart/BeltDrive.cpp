/*
 * Turns a motor speed and a pulley pair into a 16-bit air-end speed, and maps a speed onto the
 * horizontal scroll bar's value.
 */
#include "BeltDrive.h"

#include "Int16.h"

namespace chart {

std::optional<std::int16_t> BeltDriveSpeed(std::int16_t motorRpm, std::int16_t motorPulley,
                                           std::int16_t airEndPulley)
{
    const double ratio = static_cast<double>(motorPulley) / airEndPulley;
    const double speed = rt::RoundHalfEven(ratio * motorRpm);
    // With every input at least 1 the speed is never negative, so only the upper limit can
    // overflow.
    if (speed > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(speed);
}

int ScrollValueForSpeed(std::int16_t speedRpm)
{
    const double valuePerRpm = 550.0 / 5500.0;
    // For example, 7500 1/min gives 5500 × 0.1 = 550.
    return static_cast<int>(rt::RoundHalfEven(valuePerRpm * rt::Sub16(speedRpm, 2000)));
}

} // namespace chart
