#pragma once

#include <QPushButton>

namespace rt {

// A push button; never the default or the cancel button, so Enter and Esc in
// a text box press nothing. With the focus it is pressed by Space, and by
// Return or Enter as well.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const char* name, const QString& caption);

    QString Caption() const { return text(); }

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace rt
