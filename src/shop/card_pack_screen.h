#pragma once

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

struct BigImageOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    double scale = 1;
    NodeHandler onTap;
};

/// A large picture of a card, or of an item or piece of equipment; no node when none can be made.
NodeId QZDrawCardBigImage(int cardId, NodeId parent, const BigImageOptions& options = {});
