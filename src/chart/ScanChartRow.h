#pragma once

#include "ChartGeometry.h"
#include "CurveColorTable.h"

#include <cstdint>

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

} // namespace chart
