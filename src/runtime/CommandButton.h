#pragma once

#include <QPushButton>

namespace rt {

// A push button; never the default or the cancel button, so Enter and Esc in
// a text box press nothing.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const char* name, const QString& caption);

    QString Caption() const { return text(); }

signals:
    void Click();
};

} // namespace rt
