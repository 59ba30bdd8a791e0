#pragma once

#include "shop/shop.h"
#include "shop/shop_goods.h"
#include "ui/placement.h"

namespace shop_card_func {

/// The screen of a diamond card pack.
void enter(const ShopGoodsRow& row);
/// Redraws the counters after a draw; nothing once the screen has closed.
void reset();

} // namespace shop_card_func

/// The pack's turning showcase of cards under a parent.
void QZShopDrawCardRun(NodeId parent);
