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

void Label::SetCaption(const QString& caption)
{
    pendingCaption_ = caption;
    RequestSync();
}

void Label::SetForeColor(std::int32_t bgr)
{
    foreColor_ = bgr;
    RequestSync();
}

// Nothing changes when the colour that shows stays. The first colour always
// goes in, since the theme's own text colour, which the label starts with,
// need not stay what it was.
void Label::Sync()
{
    if (pendingCaption_) {
        setText(*pendingCaption_);
        pendingCaption_.reset();
    }
    if (recent_.Shows(foreColor_))
        return;
    bool fill = false;
    const QPalette::ColorRole role = kSlotRoles[recent_.Show(foreColor_, fill)];
    if (fill) {
        QPalette colours = palette();
        colours.setColor(role, ToQColor(foreColor_));
        setPalette(colours);
    }
    setForegroundRole(role);
    update();
}

} // namespace rt
