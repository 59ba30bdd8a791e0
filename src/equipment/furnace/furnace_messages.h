#pragma once

#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

/// What the furnace's screens hear of once a reply has been applied.
struct FurnaceSignals {
    /// The mystery shop has a new list.
    Signal<> restocked;
    /// A row has been bought: the jade and the bought rows have changed.
    Signal<> bought;
    /// The free refreshes and the time of the next one have changed.
    Signal<> freeRefreshesChanged;
    /// The refined cards or equipment have left the selection.
    Signal<> refined;
    /// The reborn card has left the selection.
    Signal<> reborn;
};

extern GameState<FurnaceSignals> furnaceSignals;

/// Registers the handlers of the furnace's replies.
void initFurnace();

/// Each request locks touch until its reply.
namespace FurnaceNetFunc {

/// Asks for the mystery shop; once its list has applied, `onArrived` runs (the shop's screen opens itself so).
void sEnterShop(const Callback& onArrived);
/// Asks for a new list: free while free refreshes are left, else for diamonds.
void sRefreshShop();
/// Buys a row of the list.
void sShopBuy(int shopId);
/// Asks how many free refreshes are left.
void sRefreshCountShop();
/// Refines cards or equipment; `cardtype` is their reward type.
void sConvert(int cardtype, const std::vector<int>& dynamicIds);
/// Takes a card back to level 1.
void sRebirth(int dynamicId);

} // namespace FurnaceNetFunc
