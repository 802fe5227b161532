#pragma once

#include "Colors.h"
#include "ScreenSync.h"

#include <QLabel>

#include <cstdint>
#include <optional>

namespace rt {

// A label: opaque, one line, no word wrap, its caption cut off at its edges;
// caption and text colour read back as last set. Like a text box's text, a
// caption set while a handler runs shows when the outermost handler returns.
class Label : public QLabel, private ScreenSync {
    Q_OBJECT
public:
    Label(QWidget* parent, const char* name);

    QString Caption() const { return pendingCaption_ ? *pendingCaption_ : text(); }
    void SetCaption(const QString& caption);
    std::int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::int32_t bgr);

private:
    void Sync() override;
    std::optional<QString> pendingCaption_; // set by a handler that still runs
    std::int32_t foreColor_;
    // The label's text colour sits in one of two palette slots, roles that a
    // plain-text label never draws with otherwise; the last two colours shown
    // stay there, so turning back to one of them only switches the label's
    // foreground role, without a palette change.
    static constexpr QPalette::ColorRole kSlotRoles[2] = {QPalette::Link, QPalette::LinkVisited};
    RecentColors recent_;
};

} // namespace rt
