#pragma once

#include <QFont>

// The windows' fonts, by pixel size so that the layout is the same on a
// screen of any resolution: a point is 4/3 px at 96 dpi.

// "MS Sans Serif" at pixelSize, with Liberation Sans standing in where it is
// missing; normal weight, no italic, underline or strike-out.
QFont SansFont(int pixelSize);

// 8.25 pt (11 px): the main window's own font, which every control without a
// font of its own uses.
QFont WindowFont();

// 9.75 pt (13 px): the captions' font, and the drawing window's picture box.
QFont CaptionFont();
