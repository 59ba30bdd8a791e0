#pragma once

#include "protocol/message.h"

// The points shop (protIntegraShop). `integra` is the points held.

/// A row on offer and the times it has been bought.
struct ProtPointsGoods {
    int id = -1;
    int count = -1;
    FIELDS(id, count)
};

/// Opens the points shop.
struct PointsShopRequest : Message<1043> {};

/// The goods on offer and the time of the next free refresh.
struct PointsShopReply : Message<1044> {
    std::vector<ProtPointsGoods> goodsList;
    int refreshTime = -1;
    int integra = -1;
    FIELDS(goodsList, refreshTime, integra)
};

/// Pays to refresh the goods now.
struct PointsShopRefreshRequest : Message<1045> {};

/// The goods after the refresh.
struct PointsShopRefreshReply : Message<1046> {
    std::vector<ProtPointsGoods> goodsList;
    int refreshTime = -1;
    int integra = -1;
    FIELDS(goodsList, refreshTime, integra)
};

/// Buys one of a row.
struct PointsShopBuyRequest : Message<1047> {
    int id = -1;
    FIELDS(id)
};

/// The row bought and the points left.
struct PointsShopBuyReply : Message<1048> {
    int id = -1;
    int integra = -1;
    FIELDS(id, integra)
};
