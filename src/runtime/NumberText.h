#pragma once

#include <QString>

#include <cstdint>

namespace rt {

// The number a typed text begins with: blanks (space, tab, line feed, carriage
// return) are ignored wherever they stand, then an optional sign, then decimal
// digits with at most one point. Anything else ends the number, and a text that
// begins with no number reads as 0. Only this plain form is read: no exponent
// ("1e5" reads as 1), no hexadecimal or octal prefix, no thousands separator,
// no digits but the ASCII ones, and the point whatever the user's locale.
// A number too large for a double raises Overflow; one too small reads as 0.
double ReadNumber(const QString& text);

// The pattern "##.0": the value rounded to one decimal, a minus when it is
// negative, the whole part's digits (none when it is 0), a point and the
// decimal: 0.5 -> ".5", 22 -> "22.0", -0.2 -> "-.2", -0.04 -> "-.0".
// Rounding works on the exact binary value, so only values such as 2.25 or
// 0.75 lie exactly halfway; those go away from zero (2.25 -> "2.3").
QString FormatOneDecimal(double value);

// A 16-bit integer as text: its decimal digits, a minus when negative.
QString IntToText(std::int16_t value);

} // namespace rt
