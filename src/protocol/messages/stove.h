#pragma once

#include "protocol/message.h"

// The refining furnace and its mystery shop (protStove). `cardtype` is 21 for role cards, 22 for equipment.

/// Opens the mystery shop.
struct MysteryShopRequest : Message<23201> {};

/// `shopList` (for sale) and `shopedList` (bought) are "rowId_rowId..."; `refreshTime` is that of the next free
/// refresh.
struct MysteryShopReply : Message<23202> {
    int shopCoin = -1;
    int refreshTime = -1;
    int freeCount = -1;
    std::string shopedList;
    std::string shopList;
    FIELDS(shopCoin, refreshTime, freeCount, shopedList, shopList)
};

/// Refines `cardid`, "dynamicId|...".
struct RefineRequest : Message<23203> {
    int cardtype = -1;
    std::string cardid;
    FIELDS(cardtype, cardid)
};

/// `dropstr` has records "goodsType_count" or "goodsType_templateId_count", joined by "|".
struct RefineReply : Message<23204> {
    std::string dropstr;
    FIELDS(dropstr)
};

/// Refreshes the shop's rows.
struct MysteryRefreshRequest : Message<23205> {};

/// The new rows as "rowId_rowId...", and the free refreshes left.
struct MysteryRefreshReply : Message<23206> {
    std::string shopList;
    int freeCount = -1;
    int refreshTime = -1;
    FIELDS(shopList, freeCount, refreshTime)
};

/// Buys one row.
struct MysteryBuyRequest : Message<23207> {
    int shopId = -1;
    FIELDS(shopId)
};

/// The row bought and the coins left.
struct MysteryBuyReply : Message<23208> {
    int shopId = -1;
    int shopCoin = -1;
    FIELDS(shopId, shopCoin)
};

/// Takes a role card back to level 1.
struct RebirthRequest : Message<23209> {
    int cardtype = -1;
    int cardid = -1;
    FIELDS(cardtype, cardid)
};

/// `addgold` is the silver returned.
struct RebirthReply : Message<23210> {
    int addgold = -1;
    int result = -1;
    FIELDS(addgold, result)
};

/// Asks for the state of the free refreshes.
struct MysteryFreeRefreshRequest : Message<23211> {};

/// The free refreshes left and the server time of the next one.
struct MysteryFreeRefreshReply : Message<23212> {
    int freereFreshCount = -1;
    int freereFreshTime = -1;
    FIELDS(freereFreshCount, freereFreshTime)
};
