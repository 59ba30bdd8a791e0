#pragma once

#include <vector>

/// Registers the handlers of the furnace's replies.
void initFurnace();

/// Each request locks touch until its reply.
namespace FurnaceNetFunc {

/// Asks for the mystery shop; the reply opens it.
void sEnterShop();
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
