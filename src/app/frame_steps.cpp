#include "app/wiring.h"

#include "app/feature_headers.h"
#include "core/net_client.h"
#include "core/popup_queue.h"
#include "core/scheduler.h"

namespace {

constexpr FrameStep steps[] = {
    // The network
    [](int64_t) { QZNetLoop(); },
    // The pop-up queue
    [](int64_t) { uiDequeManagerUpdate(); },
    // The scheduler
    QZScheduleLoop,
    // The battle replay
    QZBatLoop,
    // The furnace shop's refresh
    [](int64_t) { QZFurnaceShopRefreshTimeLoop(); },
    // The tutorial overlay, last, so that it sees the screen as it will be drawn
    [](int64_t) { updateGuideOverlay(); },
};

} // namespace

std::span<const FrameStep> frameSteps() {
    return steps;
}
