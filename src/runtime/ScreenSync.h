#pragma once

// Bringing the screen in step with the controls' properties.
//
// A handler often sets a property more than once before it returns: a readout
// turns black and then red, a crosshair line is hidden for the chart scan and
// shown again. Properties always read back at once, but what they change on
// screen (a palette, a repainted area) is worked out only when the outermost
// handler returns, from the properties as they then stand. So a readout that
// ends red gets one palette change, or none when it was red already, and a
// line that ends where it was repaints nothing. A property set outside any
// handler reaches the screen at once.
namespace rt {

class ScreenSync {
public:
    ScreenSync() = default;
    ScreenSync(const ScreenSync&) = delete;
    ScreenSync& operator=(const ScreenSync&) = delete;

protected:
    ~ScreenSync();

    // Asks for Sync() once the outermost handler has returned (now, when no
    // handler runs).
    void RequestSync();

    // Brings what shows on screen in step with the properties as they stand.
    virtual void Sync() = 0;

private:
    friend void SyncScreen() noexcept;
    bool pending_ = false;
};

// Runs every Sync() asked for; called when the outermost handler returns.
void SyncScreen() noexcept;

// Marks the run of one handler; the outermost one syncs the screen on its way
// out, whether it ended normally or stopped at a run-time error.
class HandlerScope {
public:
    HandlerScope() noexcept;
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

} // namespace rt
