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

// The palette changes only when the colour that shows changes.
void TextBox::Sync() { ShowTextColor(*this, QPalette::Text, foreColor_, shown_); }

} // namespace rt
