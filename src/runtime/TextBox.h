#pragma once

#include "Colors.h"
#include "ScreenSync.h"

#include <QLineEdit>

#include <cstdint>

namespace rt {

// A single-line text box whose text and text colour read back as last set.
class TextBox : public QLineEdit, private ScreenSync {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const char* name);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    std::int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::int32_t bgr);

private:
    void Sync() override;
    std::int32_t foreColor_;
    ShownTextColor shown_;
};

} // namespace rt
