#pragma once

#include "hub/hub.h"

// The screens of the tasks, the VIP cards and the recharge tiers.

/// Opens the task list.
void QZCreateTaskUI();

/// Opens the rewards of the recharge tiers.
void QZCreateRechargeRewardsUI();

/// Opens the daily rewards of the VIP cards.
void QZCreateVipRewardsUI();

/// Opens the VIP card screen. With `isFlag` it slides in, or gives way to the rewards when their badge is on.
void QZEnterVipScene(bool isFlag);
