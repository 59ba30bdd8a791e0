#pragma once

#include "protocol/message.h"

// Draws, card slots, stamina and resource packs (protShop). `giftId` is a row of the draw sheet.

/// One kind of goods drawn; `cardDynamicId` is set when it is a card.
struct ProtDrawnGoods {
    int itemId = -1;
    int count = -1;
    int cardDynamicId = -1;
    FIELDS(itemId, count, cardDynamicId)
};

/// A row on sale, with the server times of its take-down (0 for none) and of its next free draw.
struct ProtShopRow {
    int giftId = -1;
    int drawTimes = -1;
    int downTime = -1;
    int nextDrawTime = -1;
    FIELDS(giftId, drawTimes, downTime, nextDrawTime)
};

/// `drawType` is 1 for one draw, 2 for ten.
struct DrawRequest : Message<2000> {
    int drawType = -1;
    int giftId = -1;
    FIELDS(drawType, giftId)
};

/// The goods drawn, the draws made on the row and the time of its next free draw.
struct DrawReply : Message<2001> {
    int result = -1;
    std::vector<ProtDrawnGoods> drawList;
    int giftId = -1;
    int nextDrawTime = -1;
    int drawTimes = -1;
    FIELDS(result, drawList, giftId, nextDrawTime, drawTimes)
};

/// Buys five more card slots.
struct BuyCardSlotsRequest : Message<2002> {};

/// `result` 0: bought.
struct BuyCardSlotsReply : Message<2003> {
    int result = -1;
    FIELDS(result)
};

/// Buys stamina once.
struct BuyStaminaRequest : Message<2004> {};

/// `result` 0: bought.
struct BuyStaminaReply : Message<2005> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the rows on sale.
struct ShopRowsRequest : Message<2006> {};

/// The rows on sale.
struct ShopRowsReply : Message<2007> {
    std::vector<ProtShopRow> shopInfoList;
    FIELDS(shopInfoList)
};

/// Asks how often stamina was bought today.
struct StaminaPurchasesRequest : Message<2008> {};

/// `drawTimes` counts today's stamina purchases.
struct StaminaPurchasesReply : Message<2009> {
    int drawTimes = -1;
    FIELDS(drawTimes)
};

/// Buys a resource pack `buyCount` times, 1 or 10.
struct BuyPackRequest : Message<2010> {
    int giftId = -1;
    int buyCount = -1;
    FIELDS(giftId, buyCount)
};

/// The purchase is done; this reply is always a success.
struct BuyPackReply : Message<2011> {
    int dropId = -1;
    int giftId = -1;
    int buyCount = -1;
    FIELDS(dropId, giftId, buyCount)
};
