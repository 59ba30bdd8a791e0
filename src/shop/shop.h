#pragma once

#include <string_view>

#include "base/game_state.h"
#include "core/slot.h"

// What the other features may use of the shop: sharing through the share kits, the offer of the VIP cards, and the
// way into recharging.

/// Shares a text of that kind through the share kits, at most once every five seconds.
void openExecutiveShare(int shareType, int shareValue, std::string_view text);

/// The confirm-box answer that offers the VIP cards.
void activity_func_rechage();
/// Feature 28: the recharge rewards when `isFlag` and their badge is set, else the recharge store.
void QZEnterRechargeScene(bool isFlag);

/// What the activity hub opens of later features.
struct ActivityHubSlots {
    /// Activity 42: the treasure box.
    Slot<void()> QZTreasureCreateUI{"events", "QZTreasureCreateUI", Announce::toPlayer};
    /// Activity 50: the mid-autumn boss.
    Slot<void()> QZMDayMainUICreate{"events", "QZMDayMainUICreate", Announce::toPlayer};
};

extern GameState<ActivityHubSlots> activityHubSlots;
