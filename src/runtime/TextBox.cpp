#include "TextBox.h"

#include "Colors.h"

namespace rt {

TextBox::TextBox(QWidget* parent, const char* name)
    : QLineEdit(parent), foreColor_(FromQColor(palette().color(QPalette::Text)))
{
    setObjectName(QString::fromLatin1(name));
}

void TextBox::SetForeColor(std::int32_t bgr)
{
    if (bgr == foreColor_)
        return; // unchanged: spare the palette change on every readout
    foreColor_ = bgr;
    QPalette colours = palette();
    colours.setColor(QPalette::Text, ToQColor(bgr));
    setPalette(colours);
}

} // namespace rt
