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
inline constexpr int protIntegraShopLoading_C2S_ID = PointsShopRequest::protId;

/// The goods on offer and the time of the next free refresh.
struct PointsShopReply : Message<1044> {
    std::vector<ProtPointsGoods> goodsList;
    int refreshTime = -1;
    int integra = -1;
    FIELDS(goodsList, refreshTime, integra)
};
inline constexpr int protIntegraShopLoading_S2C_ID = PointsShopReply::protId;

/// Pays to refresh the goods now.
struct PointsShopRefreshRequest : Message<1045> {};
inline constexpr int protIntegraShopRef_C2S_ID = PointsShopRefreshRequest::protId;

/// The goods after the refresh.
struct PointsShopRefreshReply : Message<1046> {
    std::vector<ProtPointsGoods> goodsList;
    int refreshTime = -1;
    int integra = -1;
    FIELDS(goodsList, refreshTime, integra)
};
inline constexpr int protIntegraShopRef_S2C_ID = PointsShopRefreshReply::protId;

/// Buys one of a row.
struct PointsShopBuyRequest : Message<1047> {
    int id = -1;
    FIELDS(id)
};
inline constexpr int protIntegraShopBuy_C2S_ID = PointsShopBuyRequest::protId;

/// The row bought and the points left.
struct PointsShopBuyReply : Message<1048> {
    int id = -1;
    int integra = -1;
    FIELDS(id, integra)
};
inline constexpr int protIntegraShopBuy_S2C_ID = PointsShopBuyReply::protId;
