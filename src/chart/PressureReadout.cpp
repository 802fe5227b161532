#include "PressureReadout.h"

#include "Int16.h"

namespace chart {

namespace {
// The straight line between the higher-pressure curve (pLeft at column
// cLeft) and the lower-pressure one (pRight at cRight), for cLeft < b < cRight:
// double arithmetic, rounded once to a float where it is stored.
float Between(double pLeft, double cLeft, double pRight, double cRight, double b)
{
    return static_cast<float>((pLeft * (cRight - b) + pRight * (b - cLeft)) / (cRight - cLeft));
}

// Left of the 7-bar curve: between the 10-bar and the 7-bar curve, or further
// left, between the 13-bar and the 10-bar curve.
PressureDecision LeftOf7Bar(float b, float u, float g, float r)
{
    if (b > g) {
        if (b == r)
            return {7.0f, RedReadouts::RedNone};
        return {Between(10, g, 7, r, b), RedReadouts::RedNone};
    }
    if (b > u) {
        if (b == g)
            return {10.0f, RedReadouts::RedNone};
        return {Between(13, u, 10, g, b), RedReadouts::RedNone};
    }
    if (b == u)
        return {13.0f, RedReadouts::RedNone};
    return {13.0f, RedReadouts::RedPressure};
}
} // namespace

PressureDecision DecidePressure(float b, float u, float g, float r, float t)
{
    if (r != 0.0f && t != 0.0f) { // the row holds the 7-bar and the 4-bar curve
        if (b > t)
            return {4.0f, RedReadouts::RedPressure};
        if (b == t)
            return {4.0f, RedReadouts::RedNone};
        if (b > r)
            return {Between(7, r, 4, t, b), RedReadouts::RedNone};
        return LeftOf7Bar(b, u, g, r);
    }
    if (r != 0.0f) { // the 7-bar curve without the 4-bar curve
        if (b > r)
            return {4.0f, RedReadouts::RedPowerSpeedPressure};
        return LeftOf7Bar(b, u, g, r);
    }
    // No 7-bar curve: right of the 10-bar curve lies off the chart's curves.
    if (b > g)
        return {7.0f, RedReadouts::RedPowerSpeedPressure};
    // Here b <= g, so LeftOf7Bar goes straight to the 13-to-10-bar span.
    return LeftOf7Bar(b, u, g, r);
}

const char* PressureClassCaption(PressureClass pressureClass)
{
    switch (pressureClass) {
    case PressureClass::At4Bar: return "@ 4 bar";
    case PressureClass::At7Bar: return "@ 7 bar";
    case PressureClass::At10Bar: return "@ 10 bar";
    case PressureClass::At13Bar: return "@ 13 bar";
    }
    return "";
}

DeliveryEstimate EstimateDelivery(std::int16_t speedRpm, float pressure)
{
    // 0.05 m3/min for each 100 1/min, from 0.8 at 2000 1/min; stored as a float
    // before the class's allowance goes on, which settles the last bit.
    const double perRpm = 1.0 / 2000.0;
    const float base = static_cast<float>(perRpm * rt::Sub16(speedRpm, 2000) + 0.8);

    if (pressure <= 6.0f)
        return {base, static_cast<float>(static_cast<double>(base) + 0.06), PressureClass::At4Bar};
    if (pressure < 10.0f)
        return {base, static_cast<float>(static_cast<double>(base) + 0.04), PressureClass::At7Bar};
    if (pressure < 13.0f)
        return {base, static_cast<float>(static_cast<double>(base) + 0.02), PressureClass::At10Bar};
    return {base, base, PressureClass::At13Bar};
}

} // namespace chart
