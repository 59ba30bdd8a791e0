#pragma once

#include <functional>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "ui/drops.h"

// The points shop, the activity hub's second tab: the server's choice of goods, each bought once a refresh with points.

struct PointsGoods {
    int id = 0;
    int times = 0;
    int price = 0;
    int dropId = 0;
    std::vector<Goods> dropData;
};

struct IntegraShopModel {
    std::vector<PointsGoods> list;
    int intrgra = 0;
    int64_t refTime = 0;
    /// A paid refresh came back with new goods and a new refresh time.
    Signal<> refreshed;
    /// A purchase came back: the points and the bought row changed.
    Signal<> bought;
};

extern GameState<IntegraShopModel> IntegraShopNO;

/// Registers the replies.
void initPointsShop();

namespace IntegraShopLogicFunc {
/// Asks for the goods, then runs `callBack`, or draws the screen when none is given.
void sEnter(std::function<void()> callBack = {});
/// The diamonds of a paid refresh; 0 without its row.
int getRefPrice();
} // namespace IntegraShopLogicFunc
