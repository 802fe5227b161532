#pragma once

#include <cstdint>

// The four pressure curves are found by their exact colour, written as the
// runtime writes colours (0x00BBGGRR). The scan tests them in this order.
namespace chart {

struct CurveColor {
    int pressureBar;
    std::int32_t bgr;
};

struct CurveColorTable {
    static constexpr std::int32_t kBlue13 = 0xFF0000;      // (0, 0, 255)
    static constexpr std::int32_t kGreen10 = 0x00FF00;     // (0, 255, 0)
    static constexpr std::int32_t kRed7 = 0x0000FF;        // (255, 0, 0)
    static constexpr std::int32_t kGreyGreen4 = 0x708040;  // (64, 128, 112)
    // The chart's other two colours, which match no curve.
    static constexpr std::int32_t kWhiteGround = 0xFFFFFF;
    static constexpr std::int32_t kGreyMarks = 0x767676;   // (118, 118, 118)

    static constexpr CurveColor kCurves[4] = {
        {13, kBlue13}, {10, kGreen10}, {7, kRed7}, {4, kGreyGreen4}};
};

} // namespace chart
