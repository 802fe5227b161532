/*
 * Unit tests for the rt run-time helpers: leading-number parsing, one-decimal formatting, 16-bit
 * rounding and checked arithmetic, single-precision storage and division checks, and pixel
 * selection. Most tests loop over a literal case table. Error cases go through ErrorOf, which runs
 * a statement and hands back the code of the rt::RuntimeError it raises. The tests share no state.
 */
#include "Int16.h"
#include "NumberText.h"
#include "PictureBox.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Takes a plain function pointer, so only captureless lambdas convert to it. If nothing throws, it
// records a non-fatal failure and returns InvalidProcedureCall so the caller still has a value to
// compare. The test is marked failed even when that value happens to match.
rt::ErrorCode ErrorOf(void (*statement)())
{
    // Only rt::RuntimeError is caught; any other exception propagates to gtest.
    try {
        statement();
    } catch (const rt::RuntimeError& error) {
        return error.code();
    }
    ADD_FAILURE() << "no run-time error raised";
    return rt::ErrorCode::InvalidProcedureCall;
}

// Reading stops at the first character that cannot continue a number. Spaces and tabs are skipped
// even between the sign and the digits ("- 2" gives -2, "1 5" gives 15). A second sign, a comma,
// an exponent or a hex prefix ends the number, and text with no digits reads as 0.
TEST(NumberReader, ReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0}, {"abc", 0}, {"12", 12}, {"  15 ", 15}, {"1 5", 15}, {"\t8.5", 8.5},
        {"-2.5", -2.5}, {"- 2", -2}, {"+7", 7}, {".5", 0.5}, {"5.", 5}, {".", 0},
        {"-", 0}, {"+-3", 0}, {"1.2.3", 1.2}, {"12kW", 12}, {"3,5", 3}, {"1e5", 1},
        {"&H10", 0}, {"0007", 7}, {"6.9999999", 6.9999999}, {"21.95", 21.95},
        {"x12", 0}, {"\xC2\xA0" "5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::ReadNumber(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(NumberReader, HugeAndTinyNumbers)
{
    EXPECT_EQ(rt::ReadNumber(QString(300, u'9')), std::pow(10.0, 300) - 0); // rounds to 1e300
    // Digits far below the double range underflow to zero; EXPECT_EQ treats -0.0 as equal to 0.0
    // for the negative case.
    EXPECT_EQ(rt::ReadNumber(QStringLiteral("0.") + QString(5000, u'0') + u'1'), 0.0);
    EXPECT_EQ(rt::ReadNumber(QStringLiteral("-0.") + QString(5000, u'0') + u'1'), 0.0);
    // 400 nines exceed the largest double (about 1.8e308), so reading raises Overflow; the sign
    // makes no difference.
    EXPECT_EQ(ErrorOf([] { rt::ReadNumber(QString(400, u'9')); }), rt::ErrorCode::Overflow);
    EXPECT_EQ(ErrorOf([] { rt::ReadNumber(QStringLiteral("-") + QString(4000, u'1')); }),
              rt::ErrorCode::Overflow);
}

// The leading zero before the point is dropped. A negative value that rounds to zero keeps its
// minus ("-.0"), while -0.0 prints ".0".
TEST(NumberFormat, OneDecimalPattern)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, ".0"}, {-0.0, ".0"}, {0.5, ".5"}, {22, "22.0"}, {439 * (22.0 / 440), "22.0"},
        {21.95, "21.9"}, {-0.2, "-.2"},
        {10, "10.0"}, {5.44, "5.4"}, {9.964285714, "10.0"}, {0.8f, ".8"},
        // Exact halves of a tenth go away from zero; everything else to nearest.
        {2.25, "2.3"}, {0.75, ".8"}, {0.25, ".3"}, {-2.25, "-2.3"}, {2.65f, "2.7"},
        {std::nextafter(2.65f, 0.0f), "2.6"},
        {2.2500001, "2.3"}, {2.2499999, "2.2"}, {-0.04, "-.0"}, {13, "13.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::FormatOneDecimal(c.value).toStdString(), c.text) << c.value;
    EXPECT_EQ(rt::IntToText(2000).toStdString(), "2000");
    EXPECT_EQ(rt::IntToText(-5).toStdString(), "-5");
}

// Every finite double is written as its digits, however large: the tie test
// must not overflow on the way.
TEST(NumberFormat, ExtremeFiniteValuesAreWrittenAsDigits)
{
    const double largest = std::numeric_limits<double>::max();
    const struct {
        double value;
        const char* leading; // the first digits, sign included
        int wholeDigits;
    } cases[] = {
        {largest, "17976931348623157", 309},
        {-largest, "-17976931348623157", 309},
        {4.5e307, "45", 308},
        {-4.5e307, "-45", 308},
        {std::ldexp(1.0, 60) + std::ldexp(1.0, 8), "1152921504606847232", 19},
    };
    for (const auto& c : cases) {
        const std::string text = rt::FormatOneDecimal(c.value).toStdString();
        SCOPED_TRACE(text);
        // rfind with position 0 returning 0 is a starts-with check.
        EXPECT_EQ(text.rfind(c.leading, 0), 0u);
        const std::string digits = text.substr(text[0] == '-' ? 1 : 0);
        // The +2 accounts for the trailing ".0".
        EXPECT_EQ(digits.size(), std::size_t(c.wholeDigits) + 2);
        EXPECT_EQ(digits.substr(digits.size() - 2), ".0");
        // The first non-digit must be the point, right after wholeDigits digits.
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::size_t(c.wholeDigits));
    }
    const double smallest = std::numeric_limits<double>::denorm_min();
    // denorm_min rounds to zero, and only the negative one keeps its sign.
    EXPECT_EQ(rt::FormatOneDecimal(smallest).toStdString(), ".0");
    EXPECT_EQ(rt::FormatOneDecimal(-smallest).toStdString(), "-.0");
}

// 408.5 rounds to even 408. -32768.5 rounds to -32768, which fits, while 32767.5 rounds to 32768
// and overflows. NaN also reports Overflow.
TEST(Int16, RoundsHalvesToEvenAndChecksRange)
{
    const struct {
        double value;
        int expected;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {408.5, 408},
        {305.333, 305}, {1.49999, 1}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::RoundToInt16(c.value), c.expected) << c.value;

    // WholePartToInt16 floors rather than truncates, so -0.5 gives -1.
    EXPECT_EQ(rt::WholePartToInt16(2950.9), 2950);
    EXPECT_EQ(rt::WholePartToInt16(-0.5), -1);
    EXPECT_EQ(ErrorOf([] { rt::RoundToInt16(32767.5); }), rt::ErrorCode::Overflow);
    EXPECT_EQ(ErrorOf([] { rt::RoundToInt16(-32769); }), rt::ErrorCode::Overflow);
    EXPECT_EQ(ErrorOf([] { rt::RoundToInt16(NAN); }), rt::ErrorCode::Overflow);
    EXPECT_EQ(ErrorOf([] { rt::WholePartToInt16(32768); }), rt::ErrorCode::Overflow);
    EXPECT_EQ(rt::Sub16(0, 2000), -2000);
    EXPECT_EQ(rt::Add16(7000, 500), 7500);
    EXPECT_EQ(ErrorOf([] { rt::Add16(32767, 1); }), rt::ErrorCode::Overflow);
    // 3277 * 10 = 32770, which is past 32767.
    EXPECT_EQ(ErrorOf([] { rt::Mul16(3277, 10); }), rt::ErrorCode::Overflow);
    EXPECT_EQ(ErrorOf([] { rt::Sub16(-32768, 1); }), rt::ErrorCode::Overflow);
}

TEST(FloatChecks, StoreAndDivide)
{
    EXPECT_EQ(rt::ToSingle(21.95), 21.95f);
    // 21.95 and 21.9500008f round to the same float.
    EXPECT_EQ(rt::ToSingle(21.95), 21.9500008f);
    EXPECT_EQ(ErrorOf([] { rt::ToSingle(1e39); }), rt::ErrorCode::Overflow);
    // NaN raises InvalidProcedureCall here, unlike RoundToInt16, which reports Overflow.
    EXPECT_EQ(ErrorOf([] { rt::ToSingle(NAN); }), rt::ErrorCode::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { rt::Divide(1, 0); }), rt::ErrorCode::DivisionByZero);
    EXPECT_EQ(ErrorOf([] { rt::CheckFloat(INFINITY); }), rt::ErrorCode::Overflow);
    EXPECT_EQ(rt::Divide(1, 4), 0.25);
}

// A coordinate selects the pixel its cursor would land on: coordinate + 1
// rounded halves-to-even, less 1; negatives select nothing.
TEST(PixelQuery, WhichPixelACoordinateSelects)
{
    const struct {
        float coordinate;
        int pixel;
    } cases[] = {
        {0, 0}, {0.02f, 0}, {0.5f, 1}, {1.5f, 1}, {136.5f, 137}, {138.4f, 138}, {438.6f, 439},
        {439.4f, 439}, {439.5f, 439}, {439.6f, -1}, {440.5f, -1}, {-0.0000153f, -1}, {-1, -1}, {NAN, -1},
    };
    // With width 440, 439.5 becomes 440.5, rounds to even 440, and less 1 selects 439. 439.6
    // becomes 441 less 1, which is 440 and out of range, so -1. 0.5 becomes 1.5, rounds to 2, and
    // selects 1.
    for (const auto& c : cases)
        EXPECT_EQ(rt::PixelIndex(c.coordinate, 440), c.pixel) << c.coordinate;
}

} // namespace
