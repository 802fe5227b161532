#pragma once

// The performance chart's coordinates: 550 columns by 440 rows of pixels,
// origin at the top-left pixel, one coordinate unit per pixel. Column c stands
// for the air-end speed 2000 + 10 x (c + 1) 1/min, so the scroll value
// h = c + 1 stands for 2000 + 10 x h; row r stands for the power
// (439 - r) x 22 / 440 kW: 20 rows to the kilowatt, 0 kW in row 439 and 22 kW
// in row -1, just above the chart.
namespace chart {

struct ChartGeometry {
    static constexpr int kColumns = 550;
    static constexpr int kRows = 440;
    static constexpr int kLastColumn = kColumns - 1;
    static constexpr int kLastRow = kRows - 1;
    static constexpr int kSpeedAtColumnMinus1 = 2000; // 1/min
    static constexpr int kSpeedPerColumn = 10;         // 1/min
    static constexpr double kMaxPower = 22.0;          // kW, row -1
    static constexpr double kRowsPerKw = kRows / kMaxPower;
};

} // namespace chart
