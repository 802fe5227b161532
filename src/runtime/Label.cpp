#include "Label.h"

#include "Colors.h"

namespace rt {

// Opaque on the 3-D face colour (the palette's Window role, as the window
// itself), its text in the button-text colour; never a tab stop.
Label::Label(QWidget* parent, const char* name) : QLabel(parent), foreColor_(0)
{
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::ButtonText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    foreColor_ = FromQColor(palette().color(foregroundRole()));
}

void Label::SetForeColor(std::int32_t bgr)
{
    foreColor_ = bgr;
    RequestSync();
}

// The palette changes only when the colour that shows changes.
void Label::Sync() { ShowTextColor(*this, foregroundRole(), foreColor_, shown_); }

} // namespace rt
