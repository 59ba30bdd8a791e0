#include "app/wiring.h"

#include "app/feature_headers.h"
#include "core/not_built_yet.h"
#include "core/popup_queue.h"
#include "core/unlock_gate.h"
#include "host/bridge/layers.h"

namespace {

constexpr Step steps[] = {
    // Red dots
    QZNoticeTipsLogicInit,
    // The main menu's touch state
    [] { QZSetMenuTouchState(false); },
    // The main menu's fold-out box
    QZSetMenuSceneBoxState,
    // Broadcast queues
    QZNoticeShowInit,
    // Invasion states
    [] { notBuiltYet("invasion"); },
    // Team, formation, other-team, upgrade and star-up screen states
    QZMoskarTeamInit,
    // Open features
    QZFunctionOpenInit,
    // The prize wheel
    [] { notBuiltYet("shop"); },
    // Shop screen states
    [] { notBuiltYet("shop"); },
    // Login reward
    QZLoginRewardInit,
    // Tasks, VIP rewards and recharge rewards
    QZClearTaskCache,
    // Mail
    [] { notBuiltYet("social"); },
    // Fragments
    QZClearFragInfo,
    // Study rewards and tutor
    QZClearStudiesLoad,
    // The pop-up queue
    clearUIDequeManagerData,
    // The dungeon's held rewards
    [] { notBuiltYet("dungeon"); },
    // Lets the next battle start be sent
    QZBatForgetPendingStart,
    // Floating texts
    CQZResetMsgTextLayer,
    // Brings back the stories that the queue and that layer held
    resumeInterruptedStories,
};

} // namespace

std::span<const Step> cacheClearing() {
    return steps;
}
