#include "NumberText.h"

#include "RuntimeError.h"

#include <charconv>
#include <cmath>
#include <string>

namespace rt {

namespace {
bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The exact binary value lies halfway between two tenths when 4 x value is an
// odd whole number (a tenth plus a twentieth is representable only as m / 4).
// From 2^51 up a double holds no quarters, so no value there is a tie; the
// test stops short of it, where 4 x value could also overflow to infinity.
bool IsTieOfTenths(double value)
{
    if (!(std::fabs(value) < 0x1p51))
        return false;
    const double quarters = value * 4.0; // exact: scaling by a power of two
    return quarters == std::floor(quarters) && std::fmod(quarters, 2.0) != 0.0;
}
} // namespace

double ReadNumber(const QString& text)
{
    std::string number;   // sign, digits and point, blanks removed
    int wholeDigits = 0;  // significant digits before the point
    bool seenSign = false, seenPoint = false, seenDigit = false;
    for (const QChar c : text) {
        if (IsBlank(c))
            continue;
        if ((c == u'+' || c == u'-') && !seenSign && !seenPoint && !seenDigit) {
            seenSign = true;
            if (c == u'-')
                number += '-';
            continue;
        }
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
            number += '.';
            continue;
        }
        if (!IsDigit(c))
            break;
        seenDigit = true;
        if (!seenPoint && (wholeDigits > 0 || c != u'0'))
            ++wholeDigits;
        number += static_cast<char>(c.unicode());
    }
    if (!seenDigit)
        return 0.0;
    if (wholeDigits > 309) // beyond the largest double, about 1.8e308
        Raise(ErrorCode::Overflow);

    const char* first = number.data();
    if (*first == '-')
        ++first; // from_chars takes no sign of its own for this form
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), magnitude,
                                              std::chars_format::fixed);
    (void)end;
    if (error == std::errc::result_out_of_range)
        magnitude = wholeDigits > 0 ? HUGE_VAL : 0.0;
    else if (error != std::errc())
        magnitude = 0.0; // a lone point: no number
    if (std::isinf(magnitude))
        Raise(ErrorCode::Overflow);
    return number.front() == '-' ? -magnitude : magnitude;
}

QString FormatOneDecimal(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (value == 0.0)
        value = 0.0; // no minus for a negative zero
    if (IsTieOfTenths(value))
        value = std::round(value * 10.0) / 10.0; // away from zero; the product is exact

    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, 1);
    QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    // "##" writes no digit for a whole part of 0.
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString IntToText(std::int16_t value) { return QString::number(value); }

} // namespace rt
