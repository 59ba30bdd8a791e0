#pragma once

#include "hub/hub.h"
#include "hub/reward_list.h"

// The screens of the tasks, the VIP cards and the recharge tiers.

/// Opens the task list.
void QZCreateTaskUI();

/// Puts a row into the open task list: a finished task under the last finished one, any other under the last row of
/// its kind. Nothing while the task list is closed.
void QZAddTask(int id, RowKind kind = RowKind::task);

/// Opens the rewards of the recharge tiers.
void QZCreateRechargeRewardsUI();

/// Opens the daily rewards of the VIP cards.
void QZCreateVipRewardsUI();

/// Opens the VIP card screen. With `isFlag` it slides in, or gives way to the rewards when their badge is on.
void QZEnterVipScene(bool isFlag);
