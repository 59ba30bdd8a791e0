#pragma once

#include <optional>

#include "host/bridge/boxes.h"

// The shop's requests and the handling of their replies.

/// Which goods screen sent a draw.
enum class DrawScreen { none = 0, friendDraw = 1, cardPack = 2 };

namespace meskar_shop_net {

/// Asks for the goods list; then opens the list, or the screen of those goods when they are listed.
void sGetShopInfo(std::optional<int> goodsId = {});
/// `drawType` 1 draws once, 2 ten times.
void sGetCard(int giftId, int drawType, DrawScreen screen);
void sBuyBag();
void sBuyVP();
/// Asks how often stamina was bought today, and then offers the next purchase.
void sGetBuyVpCount();
void sBuyResources(int giftId, int buyCount);

} // namespace meskar_shop_net

/// Registers the replies.
void loadShopMessages();

/// Forgets the goods list, the stamina count, the new marks and the selection.
void QZMeskarShopInit();

/// The confirm-box answer that offers the VIP cards: OK closes the arena's own box, if open, and opens the VIP
/// screen; any other button does nothing more.
void activity_func_rechage(NodeId target, BoxResult button);
