#include "TextBox.h"

#include "Colors.h"

#include <limits>

namespace rt {

// One line, left-aligned, on the window background (the palette's Base role)
// in the window text colour (Text). A text box holds text of any length: the
// toolkit's own limit of 32767 characters is lifted.
TextBox::TextBox(QWidget* parent, const char* name)
    : QLineEdit(parent),
      foreColor_(FromQColor(palette().color(QPalette::Text)))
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
    if (shownSlot_ >= 0 && shown_[shownSlot_]->bgr == foreColor_)
        return;
    int slot = shownSlot_ == 0 ? 1 : 0;
    if (shown_[0] && shown_[0]->bgr == foreColor_)
        slot = 0;
    else if (shown_[1] && shown_[1]->bgr == foreColor_)
        slot = 1;
    else {
        QPalette colours;
        colours.setColor(QPalette::Text, ToQColor(foreColor_));
        shown_[slot] = Shown{foreColor_, colours};
    }
    shownSlot_ = slot;
    setPalette(shown_[slot]->palette);
}

} // namespace rt
