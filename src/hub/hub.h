#pragma once

#include "base/game_state.h"
#include "core/slot.h"
#include "hub/daily_list.h"
#include "hub/help_screen.h"
#include "hub/resource_panel.h"

// What the other features may use of the hub: the daily list, the help pages and the resource panel among them.

/// What the hub asks of later features.
struct HubSlots {
    /// The recharge rewards ask the shop for the first-recharge flag: 0 once the first recharge is behind the player.
    Slot<int()> msgOnRechargeIsFist{"shop", "msgOnRechargeIsFist"};
    /// The recharge rewards have the shop open a tab of its recharge frame: 1 the store, 2 the first-recharge showcase.
    Slot<void(int tab)> openRechargeTab{"shop", "openRechargeTab"};
    /// The VIP screens have the shop ask the store for its products, and then draw the VIP card screen.
    Slot<void()> openVipCardsWithProducts{"shop", "openVipCardsWithProducts"};
};

extern GameState<HubSlots> hubSlots;

/// The diamonds that the player has recharged in all, as the recharge rewards last said; 0 until they have.
int QZGetRechargeCount();

/// Unbinds the menu's tutorial targets, for as long as the prize wheel lies over them.
void QZDelMenuNewGuild();

/// Binds them again.
void QZReRegisterMenuNewGuild();

namespace loginRewardLogicFunc {

/// What the shop's card reveal calls as it closes. The seven days keep nothing of a reveal, so there is nothing to
/// clear.
void clearDrawCardInfo();

} // namespace loginRewardLogicFunc

namespace VipSceneFunc {

/// Builds the VIP card screen, once the store knows its products.
void drawScene();

/// Redraws the two cards, when that screen is open.
void drawVipInfo();

} // namespace VipSceneFunc
