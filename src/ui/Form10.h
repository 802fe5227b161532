#pragma once

#include <QWidget>

namespace rt {
class PictureBox;
}

// The drawing window: a dimensioned drawing of the air end, and nothing else.
// It has no handlers; it is destroyed when the user closes it.
class Form10 : public QWidget {
    Q_OBJECT
public:
    explicit Form10(QWidget* parent = nullptr);

    rt::PictureBox* Picture1 = nullptr;
};
