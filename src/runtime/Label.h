#pragma once

#include "Colors.h"
#include "ScreenSync.h"

#include <QLabel>

#include <cstdint>

namespace rt {

// A label: opaque, one line, no word wrap, its caption cut off at its edges;
// caption and text colour read back as last set.
class Label : public QLabel, private ScreenSync {
    Q_OBJECT
public:
    Label(QWidget* parent, const char* name);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    std::int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::int32_t bgr);

private:
    void Sync() override;
    std::int32_t foreColor_;
    ShownTextColor shown_;
};

} // namespace rt
