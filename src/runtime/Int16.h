#pragma once

#include <cstdint>

// The runtime's whole numbers are 16-bit signed; its floats are 32-bit and its
// intermediate arithmetic is double. Every conversion and operation here raises
// Overflow when its result leaves the target range.
namespace rt {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -0.5 -> 0), independent of the floating-point environment.
double RoundHalfEven(double value) noexcept;

// Rounded to the nearest integer, ties to even.
std::int16_t RoundToInt16(double value);
// The whole part, rounded down (2950.9 -> 2950, -0.5 -> -1).
std::int16_t WholePartToInt16(double value);

std::int16_t Add16(int a, int b);
std::int16_t Sub16(int a, int b);
std::int16_t Mul16(int a, int b);

// A double stored into a 32-bit float: rounded to nearest; a finite value
// beyond the float range raises Overflow, NaN an invalid-result error.
float ToSingle(double value);
// A floating-point result checked for infinity and NaN.
double CheckFloat(double value);
// A floating-point division that raises DivisionByZero for a zero divisor.
double Divide(double dividend, double divisor);

} // namespace rt
