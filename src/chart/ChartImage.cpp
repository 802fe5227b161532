#include "ChartImage.h"

#include "ChartGeometry.h"
#include "CurveColorTable.h"

#include <cmath>

namespace chart {

namespace {

using G = ChartGeometry;

struct Canvas {
    ChartImage image;
    void Put(int column, int row, std::int32_t colour)
    {
        if (column >= 0 && column < image.width && row >= 0 && row < image.height)
            image.pixels[row * image.width + column] = colour;
    }
    void Rows(int first, int last, int fromColumn, int toColumn, std::int32_t colour)
    {
        for (int r = first; r <= last; ++r)
            for (int c = fromColumn; c <= toColumn; ++c)
                Put(c, r, colour);
    }
};

void DrawMarks(Canvas& canvas)
{
    const std::int32_t grey = CurveColorTable::kGreyMarks;
    const int lastColumn = G::kLastColumn, lastRow = G::kLastRow;

    // Power lines, two rows each, the upper row on 22 - k kW; the 18 kW line
    // (k = 4) lies one row lower, in rows 80 and 81.
    for (int k = 1; k <= 21; ++k) {
        const int upper = k == 4 ? 80 : 20 * k - 1;
        canvas.Rows(upper, upper + 1, 0, lastColumn, grey);
    }
    canvas.Rows(0, 1, 0, lastColumn, grey);             // top edge (22 kW)
    canvas.Rows(lastRow, lastRow, 0, lastColumn, grey); // bottom edge (0 kW)

    // Power ticks at the left, quarter-kilowatts between the lines; six of
    // them sit one row lower than the pattern.
    for (int k = 0; k <= 21; ++k) {
        for (int offset : {4, 9, 14}) {
            int upper = 20 * k + offset;
            switch (upper) {
            case 24: case 49: case 54: case 104: case 129: case 154: ++upper; break;
            default: break;
            }
            canvas.Rows(upper, upper + 1, 1, 9, grey);
        }
    }

    // Speed lines, two columns each, the left column on 2500 ... 6500 1/min.
    for (int k = 1; k <= 9; ++k)
        canvas.Rows(0, lastRow, 50 * k - 1, 50 * k, grey);
    canvas.Rows(0, lastRow, 498, 499, grey); // 7000 1/min at the right column
    canvas.Rows(0, lastRow, 548, 549, grey); // right edge (7500 1/min)
    canvas.Rows(0, lastRow, 0, 0, grey);     // left edge (2010 1/min)

    // Speed ticks at the bottom, every 100 1/min from 2200 to 7400 where no
    // speed line stands; five of them sit one column further left.
    for (int j = 1; j <= 53; ++j) {
        if (j % 5 == 4)
            continue;
        int left = 10 * j + 9;
        switch (left) {
        case 339: case 419: case 469: case 519: case 529: --left; break;
        default: break;
        }
        canvas.Rows(430, 438, left, left + 1, grey);
    }
}

struct Band {
    std::int32_t colour;
    int lastColumn;
    double top[5];    // coefficients of u^0 .. u^4
    double bottom[5];
};

double Polynomial(const double (&coefficients)[5], double u)
{
    double value = 0.0;
    for (int i = 4; i >= 0; --i)
        value = value * u + coefficients[i];
    return value;
}

// Each band is drawn column by column: in column c, with u = c / 550, it
// covers the rows from round(T(u)) to round(B(u)); rows above row 0 fall off
// the chart.
const Band kBands[] = {
    {CurveColorTable::kBlue13, 334,
     {268.39, -369.48, -106.57, -20.95, -10.11}, {270.23, -368.85, -104.30, -29.89, 0.0}},
    {CurveColorTable::kGreen10, 432,
     {298.33, -359.04, -28.18, -0.80, 0.0}, {300.20, -359.10, -27.60, -1.28, 0.0}},
    {CurveColorTable::kRed7, 549,
     {333.40, -310.76, -15.16, -0.06, 0.0}, {335.13, -310.82, -14.83, -0.29, 0.0}},
    {CurveColorTable::kGreyGreen4, 549,
     {373.51, -254.00, -19.43, -2.78, 1.08}, {375.07, -253.67, -20.67, -0.69, 0.0}},
};

void DrawBands(Canvas& canvas)
{
    for (const Band& band : kBands) {
        for (int c = 0; c <= band.lastColumn; ++c) {
            const double u = c / static_cast<double>(G::kColumns);
            const int top = static_cast<int>(std::lround(Polynomial(band.top, u)));
            const int bottom = static_cast<int>(std::lround(Polynomial(band.bottom, u)));
            for (int r = top; r <= bottom; ++r)
                canvas.Put(c, r, band.colour);
        }
    }
}

} // namespace

ChartImage DrawChartImage()
{
    Canvas canvas;
    canvas.image.width = G::kColumns;
    canvas.image.height = G::kRows;
    canvas.image.pixels.assign(static_cast<std::size_t>(G::kColumns) * G::kRows,
                               CurveColorTable::kWhiteGround);
    DrawMarks(canvas);
    DrawBands(canvas);
    return canvas.image;
}

} // namespace chart
