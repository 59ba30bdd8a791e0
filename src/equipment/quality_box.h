#pragma once

#include <functional>
#include <set>

#include "host/bridge/types.h"

/// Lets the player tick the lower qualities, and hands them on as it closes.
NodeId QZEquipSellAutoChooseBoxCreate(std::function<void(const std::set<int>& qualities)> onConfirm);
