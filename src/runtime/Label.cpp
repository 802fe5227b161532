#include "Label.h"

#include "Colors.h"

namespace rt {

Label::Label(QWidget* parent, const char* name)
    : QLabel(parent), foreColor_(FromQColor(palette().color(QPalette::WindowText)))
{
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::SetForeColor(std::int32_t bgr)
{
    if (bgr == foreColor_)
        return; // unchanged: spare the palette change on every readout
    foreColor_ = bgr;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ToQColor(bgr));
    setPalette(colours);
}

} // namespace rt
