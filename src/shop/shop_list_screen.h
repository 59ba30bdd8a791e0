#pragma once

#include "shop/shop_goods.h"

namespace shop_main_func {

/// The shop list, from the last goods list.
void enter();
/// The confirm box of a purchase made from the list.
void buyPop(ShopPopup kind);

} // namespace shop_main_func

namespace shop_main_logic_func {

/// Asks how often stamina was bought today, and then offers the next purchase.
void isBuyVp();
/// Offers stamina, or says why not, once today's purchases are known.
void vpInfo();

} // namespace shop_main_logic_func

/// Opens the screen of a row, or starts its purchase.
void enterCell(const ShopGoodsRow& row);

/// The back button of every shop screen: to the menu from the list, else to a fresh list.
void shopBack();
