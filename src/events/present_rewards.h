#pragma once

#include <string>
#include <vector>

#include "host/bridge/types.h"

/// A drop in one line, "银币*20000、5星赵云*1": the first candidate of each group, like goods merged; empty for an
/// unknown drop.
std::string QZPresentRewardDes(int dropId);

/// Makes the index-th button of the list (from 1) untouchable and every other one touchable: a tab row's buttons, so
/// that the tab shown takes no tap.
void QZSetActiveTabEnableTouch(const std::vector<NodeId>& buttons, int index);
