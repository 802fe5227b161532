#pragma once

#include <QColor>

#include <cstdint>

// Colours as the runtime writes them: 0x00BBGGRR (red in the low byte).
namespace rt {

constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kPureRed = 0x0000FF;

constexpr std::int32_t Bgr(int red, int green, int blue)
{
    return (blue << 16) | (green << 8) | red;
}

inline QColor ToQColor(std::int32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline std::int32_t FromQColor(const QColor& color)
{
    return Bgr(color.red(), color.green(), color.blue());
}

} // namespace rt
