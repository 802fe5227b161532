#include "TextBox.h"

#include "Colors.h"

#include <limits>

namespace rt {

// One line, left-aligned, on the window background (the palette's Base role)
// in the window text colour (Text). A text box holds text of any length: the
// toolkit's own limit of 32767 characters is lifted.
TextBox::TextBox(QWidget* parent, const char* name)
    : QLineEdit(parent), foreColor_(FromQColor(palette().color(QPalette::Text)))
{
    setObjectName(QString::fromLatin1(name));
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::SetForeColor(std::int32_t bgr)
{
    // Unchanged: spare the palette change on every readout. The first setting
    // always applies, since the theme's own text colour need not be black.
    if (foreColorSet_ && bgr == foreColor_)
        return;
    foreColorSet_ = true;
    foreColor_ = bgr;
    QPalette colours = palette();
    colours.setColor(QPalette::Text, ToQColor(bgr));
    setPalette(colours);
}

} // namespace rt
