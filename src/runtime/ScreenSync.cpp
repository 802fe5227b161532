/*
 * Holds back each control's Sync() while handlers run: g_depth counts the live HandlerScopes, and
 * RequestSync syncs at once when it is zero, otherwise queues the control once, as pending_ marks.
 * The outermost scope's exit drains the queue in request order.
 */
#include "ScreenSync.h"

#include <algorithm>
#include <vector>

namespace rt {

namespace {
int g_depth = 0;
std::vector<ScreenSync*>& Pending()
{
    static std::vector<ScreenSync*> pending;
    return pending;
}
} // namespace

ScreenSync::~ScreenSync()
{
    if (pending_) {
        auto& pending = Pending();
        // A control destroyed while still queued leaves the list, so the drain never reaches it.
        pending.erase(std::remove(pending.begin(), pending.end(), this), pending.end());
    }
}

void ScreenSync::RequestSync()
{
    if (g_depth == 0) {
        Sync();
        return;
    }
    if (!pending_) {
        pending_ = true;
        Pending().push_back(this);
    }
}

void SyncScreen() noexcept
{
    auto& pending = Pending();
    // Each entry leaves the list before its Sync(), which may ask again.
    while (!pending.empty()) {
        ScreenSync* control = pending.front();
        pending.erase(pending.begin());
        control->pending_ = false;
        control->Sync();
    }
}

HandlerScope::HandlerScope() noexcept { ++g_depth; }

HandlerScope::~HandlerScope()
{
    if (--g_depth == 0)
        SyncScreen();
}

} // namespace rt
