/*
 * Carries out the runtime's 16-bit and float arithmetic in double precision, then checks each
 * result against its target type. Out-of-range or invalid results raise run-time errors instead of
 * wrapping or producing infinity or NaN. Checked16 is the range check that the rounding,
 * whole-part, add, subtract and multiply routines all end in.
 */
#include "Int16.h"

#include "RuntimeError.h"

#include <cmath>
#include <limits>

namespace rt {

namespace {
std::int16_t Checked16(double whole)
{
    if (!(whole >= -32768.0 && whole <= 32767.0)) // NaN fails too
        Raise(ErrorCode::Overflow);
    return static_cast<std::int16_t>(whole);
}
} // namespace

double RoundHalfEven(double value) noexcept
{
    if (!std::isfinite(value))
        return value;
    const double down = std::floor(value);
    const double fraction = value - down; // exact for every double
    if (fraction > 0.5)
        return down + 1.0;
    if (fraction < 0.5)
        return down;
    // An exact half goes to the even floor: 2.5 has down 2, even, giving 2; 3.5 has down 3, odd,
    // giving 4; -0.5 has down -1, odd, giving 0.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::int16_t RoundToInt16(double value) { return Checked16(RoundHalfEven(value)); }

std::int16_t WholePartToInt16(double value) { return Checked16(std::floor(value)); }

// The arithmetic is done in double so the int operation cannot overflow before the range check:
// Add16(32767, 1) gives 32768.0, which raises Overflow.
std::int16_t Add16(int a, int b) { return Checked16(static_cast<double>(a) + b); }
std::int16_t Sub16(int a, int b) { return Checked16(static_cast<double>(a) - b); }
std::int16_t Mul16(int a, int b) { return Checked16(static_cast<double>(a) * b); }

float ToSingle(double value)
{
    if (std::isnan(value))
        Raise(ErrorCode::InvalidProcedureCall);
    const float stored = static_cast<float>(value);
    // The test is made on the stored float, since a finite double beyond the float range converts
    // to infinity under IEEE arithmetic.
    if (std::isinf(stored))
        Raise(ErrorCode::Overflow);
    return stored;
}

double CheckFloat(double value)
{
    if (std::isnan(value))
        Raise(ErrorCode::InvalidProcedureCall);
    if (std::isinf(value))
        Raise(ErrorCode::Overflow);
    return value;
}

double Divide(double dividend, double divisor)
{
    if (divisor == 0.0)
        Raise(ErrorCode::DivisionByZero);
    return CheckFloat(dividend / divisor);
}

} // namespace rt
