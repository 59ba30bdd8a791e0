#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "host/bridge/types.h"

struct EquipSale {
    std::vector<int> dynamicIds;
    std::map<int, int> countByTemplate;
    int64_t silver = 0;
};

/// Sums up a sale and asks whether to make it. Either answer closes the box.
NodeId createEquipSaleBox(const EquipSale& sale, Callback onConfirm);

/// Lets the player tick the lower qualities, and hands them on as it closes.
NodeId QZEquipSellAutoChooseBoxCreate(std::function<void(const std::set<int>& qualities)> onConfirm);
