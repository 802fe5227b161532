#pragma once

#include <QLineEdit>

#include <cstdint>

namespace rt {

// A single-line text box whose text and text colour read back as last set.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const char* name);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    std::int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::int32_t bgr);

private:
    std::int32_t foreColor_;
    bool foreColorSet_ = false;
};

} // namespace rt
