/*
 * Tests the chart pipeline end to end. DrawChartImage yields a 550 by 440 grid of colour codes.
 * ScanChartRow reduces one row to the right-most column of each curve colour, read either through
 * a per-column callback or from a stored row. DecidePressure turns a cursor column and those four
 * curve columns into a pressure and a set of red readouts. EstimateDelivery maps speed and
 * pressure to a pressure class and a delivery. BeltDriveSpeed and ScrollValueForSpeed turn motor
 * speed and pulleys into an air-end speed and then into a scroll column.
 */
#include "BeltDrive.h"
#include "ChartImage.h"
#include "CurveColorTable.h"
#include "PressureReadout.h"
#include "ScanChartRow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>
#include <map>

namespace {

using chart::CurveColorTable;
using chart::RedReadouts;

// The six counts cover the whole picture: 201694 + 35065 + 1516 + 1428 + 1261 + 1036 = 242000 =
// 550 × 440, so no pixel is left in any seventh colour.
TEST(ChartImage, PixelCountsOfEachColour)
{
    const chart::ChartImage image = chart::DrawChartImage();
    ASSERT_EQ(image.width, 550);
    ASSERT_EQ(image.height, 440);
    std::map<std::int32_t, int> counts;
    for (std::int32_t pixel : image.pixels)
        ++counts[pixel];
    EXPECT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts[CurveColorTable::kWhiteGround], 201694);
    EXPECT_EQ(counts[CurveColorTable::kGreyMarks], 35065);
    EXPECT_EQ(counts[CurveColorTable::kRed7], 1516);
    EXPECT_EQ(counts[CurveColorTable::kGreyGreen4], 1428);
    EXPECT_EQ(counts[CurveColorTable::kGreen10], 1261);
    EXPECT_EQ(counts[CurveColorTable::kBlue13], 1036);
}

// Where a band crosses a grey grid or tick pixel, the band colour is expected, so the bands must
// be drawn after the marks; the other order would leave these pixels grey.
TEST(ChartImage, BandsPaintOverTheMarks)
{
    const chart::ChartImage image = chart::DrawChartImage();
    // Row 0 is a grid row: the 13-bar band ends in columns 333 and 334 there,
    // the 10-bar band in 430 to 432.
    EXPECT_EQ(image.At(332, 0), CurveColorTable::kGreyMarks);
    EXPECT_EQ(image.At(333, 0), CurveColorTable::kBlue13);
    EXPECT_EQ(image.At(334, 0), CurveColorTable::kBlue13);
    EXPECT_EQ(image.At(335, 0), CurveColorTable::kGreyMarks);
    for (int column = 430; column <= 432; ++column)
        EXPECT_EQ(image.At(column, 0), CurveColorTable::kGreen10);
    // Row 265 is a tick row: the 13-bar band covers the tick's columns 5 to 8
    // and leaves its column 9 grey.
    for (int column = 5; column <= 8; ++column)
        EXPECT_EQ(image.At(column, 265), CurveColorTable::kBlue13);
    EXPECT_EQ(image.At(9, 265), CurveColorTable::kGreyMarks);
}

// All fields start at zero, so two scans compared field by field begin from the same values.
struct Scan {
    std::int32_t pixelColor = 0;
    float c13 = 0, c10 = 0, c7 = 0, c4 = 0;
};

Scan ScanRow(const chart::ChartImage& image, int row)
{
    Scan scan;
    chart::ScanChartRow(
        [&](float x) {
            // Rows outside the picture read as -1 in every column, which is why row -1 reports
            // pixelColor -1; x is truncated to a column index.
            return row >= 0 && row < image.height ? image.At(static_cast<int>(x), row) : -1;
        },
        scan.pixelColor, {scan.c13, scan.c10, scan.c7, scan.c4});
    return scan;
}

// Each expected value is the right-most column of that curve colour in the row, or 0 where the row
// has none. For example, the 7-bar curve first appears at row 8 in column 549, and the 13-bar
// curve leaves between rows 270 and 271.
TEST(ScanChartRow, RightEdgesAtTellingRows)
{
    const chart::ChartImage image = chart::DrawChartImage();
    const struct {
        int row;
        float c13, c10, c7, c4;
    } rows[] = {
        {0, 334, 432, 0, 0},      {7, 328, 423, 0, 0},      {8, 327, 422, 549, 0},
        {10, 325, 419, 549, 0},   {11, 324, 418, 547, 0},   {19, 315, 407, 534, 0},
        {50, 282, 364, 484, 0},   {98, 227, 297, 405, 0},   {99, 226, 296, 404, 549},
        {101, 224, 293, 401, 549}, {102, 223, 292, 399, 547}, {139, 178, 239, 337, 478},
        {200, 100, 151, 235, 360}, {219, 74, 122, 202, 323}, {250, 30, 76, 149, 261},
        {270, 1, 46, 114, 221},   {271, 0, 45, 113, 219},
        {289, 0, 17, 81, 182},    {300, 0, 1, 62, 160},     {301, 0, 0, 60, 157},
        {329, 0, 0, 11, 99},      {335, 0, 0, 1, 86},       {336, 0, 0, 0, 84},
        {375, 0, 0, 0, 1},        {376, 0, 0, 0, 0},        {439, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0},
    };
    for (const auto& r : rows) {
        const Scan scan = ScanRow(image, r.row);
        EXPECT_EQ(scan.c13, r.c13) << "row " << r.row;
        EXPECT_EQ(scan.c10, r.c10) << "row " << r.row;
        EXPECT_EQ(scan.c7, r.c7) << "row " << r.row;
        EXPECT_EQ(scan.c4, r.c4) << "row " << r.row;
    }
    // Row 265 ends the 13-bar band at 8 and not 9, because the grey tick pixel in column 9 is not
    // a curve colour.
    EXPECT_EQ(ScanRow(image, 265).c13, 8); // the tick's grey column 9 follows the band
    EXPECT_EQ(ScanRow(image, 200).pixelColor, CurveColorTable::kGreyMarks); // column 549
    EXPECT_EQ(ScanRow(image, -1).pixelColor, -1);
}

// The scan of a row held in memory stores exactly what the column-by-column
// scan stores, on every row of the chart and on rows made up to trip it:
// curve colours anywhere, rows shorter than the chart, rows outside the
// picture, and a value outside the picture that is itself a curve colour.
TEST(ScanChartRow, StoredRowScanMatchesTheColumnByColumnScan)
{
    // Floats are compared with ==, since both scans must store bit-identical column values.
    const auto same = [](const Scan& a, const Scan& b) {
        return a.pixelColor == b.pixelColor && a.c13 == b.c13 && a.c10 == b.c10 &&
               a.c7 == b.c7 && a.c4 == b.c4;
    };
    // The callback treats a null row, or any column at or past count, as the outside value, which
    // is the same rule the stored-row overload is given through its count and outside arguments.
    const auto both = [&](const std::int32_t* pixels, int count, std::int32_t outside) {
        Scan byColumn, stored;
        byColumn.c13 = stored.c13 = 0; // as the callers leave them
        chart::ScanChartRow(
            [&](float x) {
                const int column = static_cast<int>(x);
                return pixels && column < count ? pixels[column] : outside;
            },
            byColumn.pixelColor, {byColumn.c13, byColumn.c10, byColumn.c7, byColumn.c4});
        chart::ScanChartRow(pixels, count, outside, stored.pixelColor,
                            {stored.c13, stored.c10, stored.c7, stored.c4});
        return std::pair{byColumn, stored};
    };

    const chart::ChartImage image = chart::DrawChartImage();
    for (int row = 0; row < image.height; ++row) {
        // Each chart row is checked with -1 outside, the value the column-by-column scan in
        // ScanRow uses off the picture.
        const auto [byColumn, stored] = both(&image.pixels[row * image.width], image.width, -1);
        EXPECT_TRUE(same(byColumn, stored)) << "row " << row;
    }

    const std::int32_t colours[] = {CurveColorTable::kBlue13,    CurveColorTable::kGreen10,
                                    CurveColorTable::kRed7,      CurveColorTable::kGreyGreen4,
                                    CurveColorTable::kWhiteGround, CurveColorTable::kGreyMarks,
                                    -1};
    // The fixed seed makes the 500 random rows the same on every run.
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> pick(0, 6), length(0, 600);
    std::vector<std::int32_t> row(600);
    for (int trial = 0; trial < 500; ++trial) {
        for (std::int32_t& pixel : row)
            pixel = colours[pick(rng) < 5 ? 4 : pick(rng)]; // mostly white
        // Every seventh trial uses the chart width of 550; the others use 0 to 600, which includes
        // empty rows and rows that use the whole 600-entry buffer.
        const int count = trial % 7 == 0 ? 550 : length(rng);
        const std::int32_t outside = colours[pick(rng)];
        // Every eleventh trial passes a null row, so every column reads the outside value, which
        // may itself be a curve colour.
        const bool inside = trial % 11 != 0;
        const auto [byColumn, stored] = both(inside ? row.data() : nullptr, count, outside);
        EXPECT_TRUE(same(byColumn, stored)) << "trial " << trial << ", count " << count;
    }
}

constexpr RedReadouts kNone = RedReadouts::RedNone;
constexpr RedReadouts kPressure = RedReadouts::RedPressure;
constexpr RedReadouts kAll = RedReadouts::RedPowerSpeedPressure;

// Between two curves, pressure is interpolated linearly from column position. For example, at row
// 200 with column 300 between the 7-bar curve at 235 and the 4-bar curve at 360, the pressure is 7
// − 3 × 65 / 125 = 5.44. Left of the 13-bar curve the value is 13 with kPressure. Right of the
// right-most present curve the value is the next class down, with kPressure when that curve is the
// 4-bar one and kAll otherwise.
TEST(DecidePressure, ColumnsAcrossTheRows)
{
    const struct {
        float u, g, r, t; // curve columns of the row
        float b;          // cursor column
        double pressure;
        RedReadouts red;
    } cases[] = {
        // Row 200: all four curves.
        {100, 151, 235, 360, 361, 4, kPressure},
        {100, 151, 235, 360, 360, 4, kNone},
        {100, 151, 235, 360, 300, 5.44, kNone},
        {100, 151, 235, 360, 357, 4.072, kNone},
        {100, 151, 235, 360, 277, 5.992, kNone},
        {100, 151, 235, 360, 276, 6.016, kNone},
        {100, 151, 235, 360, 235, 7, kNone},
        {100, 151, 235, 360, 234, 7 + 3.0 / 84, kNone},
        {100, 151, 235, 360, 233, 7 + 6.0 / 84, kNone},
        {100, 151, 235, 360, 152, 10 - 3.0 / 84, kNone},
        {100, 151, 235, 360, 151, 10, kNone},
        {100, 151, 235, 360, 150, 10 + 3.0 / 51, kNone},
        {100, 151, 235, 360, 100, 13, kNone},
        {100, 151, 235, 360, 99, 13, kPressure},
        {100, 151, 235, 360, -1, 13, kPressure},
        // Row 50: no 4-bar curve.
        {282, 364, 484, 0, 485, 4, kAll},
        {282, 364, 484, 0, 484, 7, kNone},
        {282, 364, 484, 0, 400, 7 + 3.0 * 84 / 120, kNone},
        // Row 0: neither 7-bar nor 4-bar curve.
        {334, 432, 0, 0, 433, 7, kAll},
        {334, 432, 0, 0, 432, 10, kNone},
        {334, 432, 0, 0, 400, 10 + 3.0 * 32 / 98, kNone},
        {334, 432, 0, 0, 333, 13, kPressure},
        // Row 289: no 13-bar curve, which counts as column 0.
        {0, 17, 81, 182, 10, 191.0 / 17, kNone},
        {0, 17, 81, 182, 1, 13 - 3.0 / 17, kNone},
        {0, 17, 81, 182, 0, 13, kNone},
        {0, 17, 81, 182, -1, 13, kPressure},
        // Row 329: 7-bar and 4-bar curves only.
        {0, 0, 11, 99, 5, 95.0 / 11, kNone},
        {0, 0, 11, 99, 1, 10 - 3.0 / 11, kNone},
        {0, 0, 11, 99, 0, 13, kNone},
        // Row 336: the 4-bar curve alone.
        {0, 0, 0, 84, 1, 7, kAll},
        {0, 0, 0, 84, 84, 7, kAll},
        {0, 0, 0, 84, 85, 7, kAll},
        {0, 0, 0, 84, 0, 13, kNone},
        // Rows without any curve, and row -1.
        {0, 0, 0, 0, 549, 7, kAll},
        {0, 0, 0, 0, 0, 13, kNone},
        {0, 0, 0, 0, -1, 13, kPressure},
    };
    for (const auto& c : cases) {
        const chart::PressureDecision decision = chart::DecidePressure(c.b, c.u, c.g, c.r, c.t);
        // Expectations are worked in double and then cast, so the check is exact against the
        // nearest float.
        EXPECT_EQ(decision.pressure, static_cast<float>(c.pressure))
            << "column " << c.b << " in row (" << c.u << ", " << c.g << ", " << c.r << ", " << c.t
            << ")";
        EXPECT_EQ(decision.red, c.red) << "column " << c.b;
    }
}

TEST(EstimateDelivery, ClassesAndTheLastBit)
{
    // The floats nearest below and above a real value.
    const auto below = [](double real) {
        const float f = static_cast<float>(real);
        return f < real ? f : std::nextafter(f, -INFINITY);
    };
    const auto above = [](double real) {
        const float f = static_cast<float>(real);
        return f > real ? f : std::nextafter(f, INFINITY);
    };
    // NaN marks cases where only the class and caption are checked.
    const float unchecked = NAN;
    const struct {
        int speed;
        float pressure;
        chart::PressureClass pressureClass;
        const char* caption;
        float delivery;
    } cases[] = {
        {5580, 4.072f, chart::PressureClass::At4Bar, "@ 4 bar", below(2.65)},
        {7500, 4, chart::PressureClass::At4Bar, "@ 4 bar", below(3.61)},
        {7500, 13, chart::PressureClass::At13Bar, "@ 13 bar", below(3.55)},
        {2000, 13, chart::PressureClass::At13Bar, "@ 13 bar", 0.8f},
        {2000, 7, chart::PressureClass::At7Bar, "@ 7 bar", above(0.84)},
        {4780, 5.992f, chart::PressureClass::At4Bar, "@ 4 bar", 2.25f},
        {4780, 6, chart::PressureClass::At4Bar, "@ 4 bar", 2.25f},
        {4780, 6.016f, chart::PressureClass::At7Bar, "@ 7 bar", unchecked},
        {4000, 9.9643f, chart::PressureClass::At7Bar, "@ 7 bar", unchecked},
        {4000, 10, chart::PressureClass::At10Bar, "@ 10 bar", unchecked},
        {4000, 12.99f, chart::PressureClass::At10Bar, "@ 10 bar", unchecked},
        {0, 13, chart::PressureClass::At13Bar, "@ 13 bar", -0.2f},
        {8000, 13, chart::PressureClass::At13Bar, "@ 13 bar", 3.8f},
    };
    for (const auto& c : cases) {
        const chart::DeliveryEstimate estimate =
            chart::EstimateDelivery(static_cast<std::int16_t>(c.speed), c.pressure);
        EXPECT_EQ(estimate.pressureClass, c.pressureClass) << c.speed << " at " << c.pressure;
        EXPECT_STREQ(chart::PressureClassCaption(estimate.pressureClass), c.caption);
        if (!std::isnan(c.delivery))
            EXPECT_EQ(estimate.delivery, c.delivery) << c.speed << " at " << c.pressure;
    }
    // Adding the allowance before storing the base would give the float just
    // above 2.65 at 5580 1/min; the stored base is what settles it.
    EXPECT_EQ(static_cast<float>(1.0 / 2000 * 3580 + 0.8 + 0.06), above(2.65));
    // The base at 7500 1/min is the float just below 3.55, stored before any allowance is added.
    EXPECT_EQ(chart::EstimateDelivery(7500, 4).base, below(3.55));
}

// Speed is motor × motorPulley / airEndPulley rounded half to even. For example, 2951 × 300 / 200
// = 4426.5 gives 4426, and 1 × 1 / 500 rounds to 0.
TEST(BeltDrive, SpeedAndScrollValue)
{
    const struct {
        int motor, motorPulley, airEndPulley;
        int speed;
    } speeds[] = {
        {2950, 200, 100, 5900}, {2951, 300, 200, 4426}, {2950, 150, 100, 4425},
        {3000, 250, 100, 7500}, {7501, 100, 100, 7501}, {2950, 300, 100, 8850},
        {2950, 81, 60, 3983},   {1450, 100, 100, 1450}, {1, 1, 500, 0},
        {32767, 1, 1, 32767},
    };
    for (const auto& s : speeds) {
        const auto speed = chart::BeltDriveSpeed(static_cast<std::int16_t>(s.motor),
                                                 static_cast<std::int16_t>(s.motorPulley),
                                                 static_cast<std::int16_t>(s.airEndPulley));
        ASSERT_TRUE(speed.has_value()) << s.motor;
        EXPECT_EQ(*speed, s.speed) << s.motor << " x " << s.motorPulley << " / " << s.airEndPulley;
    }
    // 32767 × 500 is far past the 16-bit range, so no speed is returned.
    EXPECT_FALSE(chart::BeltDriveSpeed(32767, 500, 1).has_value());
    EXPECT_FALSE(chart::BeltDriveSpeed(21845, 3, 2).has_value()); // exactly 32767.5

    // The column is (speed − 2000) / 10 rounded half to even, with no clamping. For example, 2025
    // gives 2.5 → 2, 1994 gives −0.6 → −1, 7495 gives 549.5 → 550, and 0 gives −200.
    const struct {
        int speed, value;
    } values[] = {
        {2000, 0}, {2005, 0}, {1995, 0}, {1994, -1}, {2015, 2}, {2025, 2}, {4425, 242},
        {4426, 243}, {5900, 390}, {7485, 548}, {7495, 550}, {7500, 550}, {0, -200},
    };
    for (const auto& v : values)
        EXPECT_EQ(chart::ScrollValueForSpeed(static_cast<std::int16_t>(v.speed)), v.value) << v.speed;
    // Every speed on the chart inverts its column: h stands for 2000 + 10 h.
    for (int h = 0; h <= 550; ++h)
        EXPECT_EQ(chart::ScrollValueForSpeed(static_cast<std::int16_t>(2000 + 10 * h)), h);
}

} // namespace
