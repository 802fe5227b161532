#pragma once

#include "ChartGeometry.h"
#include "CurveColorTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace chart {

// The columns at which a scan last met each curve's colour; 0 for none.
struct CurveColumns {
    float& curve13X;
    float& curve10X;
    float& curve7X;
    float& curve4X;
};

// Reads one row of the chart from column 0 to 549 through `queryColumn`
// (float column -> colour 0x00BBGGRR), storing every colour read in
// `pixelColor` and the column of each curve colour in its curve column, so
// that each ends with the rightmost column of its colour: the right edge of
// that band. It never stops early. The caller zeroes the curve columns first.
template <typename QueryColumn>
void ScanChartRow(QueryColumn&& queryColumn, std::int32_t& pixelColor, const CurveColumns& curves)
{
    for (float x = 0.0f; x <= static_cast<float>(ChartGeometry::kLastColumn); x += 1.0f) {
        pixelColor = queryColumn(x);
        if (pixelColor == CurveColorTable::kBlue13)
            curves.curve13X = x;
        else if (pixelColor == CurveColorTable::kGreen10)
            curves.curve10X = x;
        else if (pixelColor == CurveColorTable::kRed7)
            curves.curve7X = x;
        else if (pixelColor == CurveColorTable::kGreyGreen4)
            curves.curve4X = x;
    }
}

#if defined(__GNUC__)
namespace detail {
// Whether any of the eight colours from `pixels` on is a curve colour.
inline bool AnyCurveColour(const std::int32_t* pixels)
{
    typedef std::int32_t Lanes __attribute__((vector_size(16)));
    constexpr Lanes k13 = {CurveColorTable::kBlue13, CurveColorTable::kBlue13,
                           CurveColorTable::kBlue13, CurveColorTable::kBlue13};
    constexpr Lanes k10 = {CurveColorTable::kGreen10, CurveColorTable::kGreen10,
                           CurveColorTable::kGreen10, CurveColorTable::kGreen10};
    constexpr Lanes k7 = {CurveColorTable::kRed7, CurveColorTable::kRed7, CurveColorTable::kRed7,
                          CurveColorTable::kRed7};
    constexpr Lanes k4 = {CurveColorTable::kGreyGreen4, CurveColorTable::kGreyGreen4,
                          CurveColorTable::kGreyGreen4, CurveColorTable::kGreyGreen4};
    Lanes low, high;
    std::memcpy(&low, pixels, sizeof low);
    std::memcpy(&high, pixels + 4, sizeof high);
    const Lanes hits = (low == k13) | (low == k10) | (low == k7) | (low == k4) | (high == k13) |
                       (high == k10) | (high == k7) | (high == k4);
    std::uint64_t halves[2];
    std::memcpy(halves, &hits, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}
} // namespace detail
#endif

// The same scan over a row that is held in memory, read directly: `pixels`
// holds the row's first `count` colours (0x00BBGGRR), and every column from
// `count` on (all of them when `pixels` is null, for a row outside the
// picture) reads as `outside`. Stores exactly what the column-by-column scan
// stores: the last column of each curve colour, and the last colour read.
inline void ScanChartRow(const std::int32_t* pixels, int count, std::int32_t outside,
                         std::int32_t& pixelColor, const CurveColumns& curves)
{
    constexpr int kColumns = ChartGeometry::kColumns;
    const int stored = pixels ? std::clamp(count, 0, kColumns) : 0;
    int last13 = -1, last10 = -1, last7 = -1, last4 = -1;
    const auto note = [&](int x) {
        const std::int32_t colour = pixels[x];
        last13 = colour == CurveColorTable::kBlue13 ? x : last13;
        last10 = colour == CurveColorTable::kGreen10 ? x : last10;
        last7 = colour == CurveColorTable::kRed7 ? x : last7;
        last4 = colour == CurveColorTable::kGreyGreen4 ? x : last4;
    };
    int x = 0;
#if defined(__GNUC__)
    // Most of a row is ground and grid: eight columns at a time are tested for
    // any curve colour at all, and only those that hold one are looked into.
    for (; x + 8 <= stored; x += 8)
        if (detail::AnyCurveColour(pixels + x))
            for (int i = x; i < x + 8; ++i)
                note(i);
#endif
    for (; x < stored; ++x)
        note(x);
    if (stored < kColumns) { // the rest reads as `outside`, down to the last column
        const int x = ChartGeometry::kLastColumn;
        last13 = outside == CurveColorTable::kBlue13 ? x : last13;
        last10 = outside == CurveColorTable::kGreen10 ? x : last10;
        last7 = outside == CurveColorTable::kRed7 ? x : last7;
        last4 = outside == CurveColorTable::kGreyGreen4 ? x : last4;
    }
    pixelColor = stored == kColumns ? pixels[kColumns - 1] : outside;
    if (last13 >= 0)
        curves.curve13X = static_cast<float>(last13);
    if (last10 >= 0)
        curves.curve10X = static_cast<float>(last10);
    if (last7 >= 0)
        curves.curve7X = static_cast<float>(last7);
    if (last4 >= 0)
        curves.curve4X = static_cast<float>(last4);
}

} // namespace chart
