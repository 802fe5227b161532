#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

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

// The text colour that a control's palette holds, as far as we set it.
struct ShownTextColor {
    std::int32_t bgr = 0;
    bool set = false; // whether a colour of ours reached the palette
};

// Puts `bgr` into the palette role `role` of `widget`, unless it shows there
// already. The first colour always goes in: the theme's own text colour, which
// the control starts with, need not stay what it was.
inline void ShowTextColor(QWidget& widget, QPalette::ColorRole role, std::int32_t bgr,
                          ShownTextColor& shown)
{
    if (shown.set && shown.bgr == bgr)
        return;
    shown = {bgr, true};
    QPalette colours = widget.palette();
    colours.setColor(role, ToQColor(bgr));
    widget.setPalette(colours);
}

} // namespace rt
