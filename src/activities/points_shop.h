#pragma once

#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "host/bridge/types.h"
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
/// Asks for the goods, then runs `callBack`: the screen's `enter` when the shop opens, a redraw at its countdown's end.
void sEnter(Callback callBack);
/// A paid refresh, with no question: the server checks the diamonds.
void sRef();
/// Buys one of the goods; the server checks the points.
void sBuy(int id);
/// The diamonds of a paid refresh; 0 without its row.
int getRefPrice();
} // namespace IntegraShopLogicFunc
