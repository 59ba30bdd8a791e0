#pragma once

// The screens of the tasks, the VIP cards and the recharge tiers.

/// Opens the task list.
void QZCreateTaskUI();

/// Opens the rewards of the recharge tiers.
void QZCreateRechargeRewardsUI();

/// Opens the daily rewards of the VIP cards.
void QZCreateVipRewardsUI();

/// Opens the VIP card screen. With `isFlag` it slides in, or gives way to the rewards when their badge is on.
void QZEnterVipScene(bool isFlag);

namespace VipSceneFunc {

/// Builds the VIP card screen, once the store knows its products.
void drawScene();

/// Redraws the two cards, when that screen is open.
void drawVipInfo();

} // namespace VipSceneFunc
