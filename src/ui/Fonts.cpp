#include "Fonts.h"

#include <QStringList>

// Where "MS Sans Serif" is missing, Liberation Sans (fonts-liberation) stands
// in: of the free sans serifs it has the closest widths, and at 13 px every
// caption still fits its label ("Motor RPM :" fills Label2's 73 px exactly).
// DejaVu Sans, the usual system fallback, is too wide ("Q1 (m3/min) :" needs
// 91 px of Label19's 81), and Nimbus Sans too tall (18 px lines in 17 px
// labels).
QFont SansFont(int pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// At the toolkit's default size (12 px DejaVu Sans here) the main window's
// axis labels "18.5" and "5.5" would not fit their 25 and 17 px.
QFont WindowFont() { return SansFont(11); }

QFont CaptionFont() { return SansFont(13); }
