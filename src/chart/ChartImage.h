#pragma once

#include <cstdint>
#include <vector>

namespace chart {

// The performance chart, 550 x 440 pixels, colours 0x00BBGGRR, row 0 first.
struct ChartImage {
    int width = 0;
    int height = 0;
    std::vector<std::int32_t> pixels;

    std::int32_t At(int column, int row) const { return pixels[row * width + column]; }
};

// Draws the chart: a white ground, the grey grid lines and ticks, then the
// four pressure bands over them. Nothing else (no text, no legend).
ChartImage DrawChartImage();

} // namespace chart
