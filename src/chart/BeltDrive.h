#pragma once

#include <cstdint>
#include <optional>

namespace chart {

// The air-end speed that a motor gives through a pair of belt pulleys:
// motor pulley / air-end pulley x motor speed, the quotient formed first, in
// double precision, rounded to the nearest whole number with halves to even.
// Each input is at least 1. Empty when the speed comes to 32767.5 or more and
// so fits no 16-bit integer.
std::optional<std::int16_t> BeltDriveSpeed(std::int16_t motorRpm, std::int16_t motorPulley,
                                           std::int16_t airEndPulley);

// The value of the horizontal scroll bar for a speed: (speed - 2000) x
// (550 / 5500), rounded to the nearest whole number with halves to even, so a
// speed ending in 5 goes to the even value (2005 -> 0, 2015 -> 2). It may lie
// outside the bar's range: below 0 for 1994 1/min or less.
int ScrollValueForSpeed(std::int16_t speedRpm);

} // namespace chart
