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

// The last two text colours that a control showed, each in a slot of its
// own, and which of them shows now; the control keeps in each slot what it
// needs to show that colour again cheaply.
class RecentColors {
public:
    bool Shows(std::int32_t bgr) const { return shown_ >= 0 && bgr_[shown_] == bgr; }

    // Makes `bgr` the colour that shows: the slot that holds it already, or
    // else the one that does not show now, which the control fills first
    // (`fill` is set then).
    int Show(std::int32_t bgr, bool& fill)
    {
        int slot = shown_ == 0 ? 1 : 0;
        fill = true;
        for (int i = 0; i < 2; ++i)
            if (held_[i] && bgr_[i] == bgr) {
                slot = i;
                fill = false;
            }
        bgr_[slot] = bgr;
        held_[slot] = true;
        shown_ = slot;
        return slot;
    }

private:
    std::int32_t bgr_[2] = {0, 0};
    bool held_[2] = {false, false};
    int shown_ = -1; // none yet: the theme's own text colour shows
};

} // namespace rt
