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
    foreColor_ = bgr;
    RequestSync();
}

void TextBox::SetText(const QString& text)
{
    pendingText_ = text;
    RequestSync();
}

// The palette changes only when the colour that shows changes; the first
// colour always goes in, since the theme's own text colour, which the box
// starts with, need not stay what it was. Only the text colour is set: the
// box's other colours follow the theme.
void TextBox::Sync()
{
    if (pendingText_) {
        setText(*pendingText_);
        pendingText_.reset();
    }
    if (recent_.Shows(foreColor_))
        return;
    bool fill = false;
    const int slot = recent_.Show(foreColor_, fill);
    if (fill) {
        palettes_[slot] = QPalette();
        palettes_[slot].setColor(QPalette::Text, ToQColor(foreColor_));
    }
    setPalette(palettes_[slot]);
}

} // namespace rt
