#pragma once

#include "hub/daily_list.h"
#include "hub/help_screen.h"
#include "hub/resource_panel.h"

// What the other features may use of the hub: the daily list, the help pages and the resource panel among them.

/// The diamonds that the player has recharged in all, as the recharge rewards last said; 0 until they have.
int QZGetRechargeCount();

/// Unbinds the menu's tutorial targets, for as long as the prize wheel lies over them.
void QZDelMenuNewGuild();

/// Binds them again.
void QZReRegisterMenuNewGuild();

namespace VipSceneFunc {

/// Builds the VIP card screen, once the store knows its products.
void drawScene();

/// Redraws the two cards, when that screen is open.
void drawVipInfo();

} // namespace VipSceneFunc
