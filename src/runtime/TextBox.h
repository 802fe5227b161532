#pragma once

#include "Colors.h"
#include "ScreenSync.h"

#include <QLineEdit>

#include <cstdint>
#include <optional>

namespace rt {

// A single-line text box whose text and text colour read back as last set.
// Text set while a handler runs goes into the box when the outermost handler
// returns, so that a text written twice by one handler is laid out once.
class TextBox : public QLineEdit, private ScreenSync {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const char* name);

    QString Text() const { return pendingText_ ? *pendingText_ : text(); }
    void SetText(const QString& text);
    std::int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::int32_t bgr);

private:
    void Sync() override;
    std::int32_t foreColor_;
    std::optional<QString> pendingText_; // set by a handler that still runs
    // The palettes of the last two colours shown, ready to be put back.
    QPalette palettes_[2];
    RecentColors recent_;
};

} // namespace rt
