#include "CommandButton.h"

#include <QKeyEvent>

namespace rt {

// On the 3-D face colour in the button-text colour, the palette's Button and
// ButtonText roles.
CommandButton::CommandButton(QWidget* parent, const char* name, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(QString::fromLatin1(name));
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

// A held key presses the button once, not at the key's repeat rate.
void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace rt
