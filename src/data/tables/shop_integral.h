#pragma once

#include "data/sheet.h"

/// Goods of the activity-points shop.
struct PointsGoodsRow : SheetRow {
    std::string name;
    int dropId = 0;
    int price = 0;
    int weight = 0;
    FIELDS(name, dropId, price, weight)
};

struct PointsRefreshRow : SheetRow {
    int price = 0;
    int intervalTime = 0; ///< minutes
    FIELDS(price, intervalTime)
};

struct PointsShopTable {
    Sheet<PointsGoodsRow> commodity;
    Sheet<PointsRefreshRow> refresh;
    FIELDS(commodity, refresh)
    void check() const;
};

extern const PointsShopTable& meskar_shopIntegral;

/// The row of a goods id; an unknown id shows a stock drop at price 0.
PointsGoodsRow pointsGoods(int goodsId);
