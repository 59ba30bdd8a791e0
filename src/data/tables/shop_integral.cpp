/*
 * Defines the points shop's table, checks what it refers to, and looks up goods, with a fallback
 * row for ids that the table lacks.
 */
#include "data/tables/shop_integral.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"

DEFINE_TABLE(PointsShopTable, meskar_shopIntegral);

constexpr int unknownGoodsDrop = 59001;

void PointsShopTable::check() const {
    checkHasRow(refresh, 1);
    // pointsGoods gives this drop to unknown ids, so it must exist as well.
    checkHasRow(DropDB, unknownGoodsDrop);
    checkColumn(commodity, "dropId", &PointsGoodsRow::dropId, DropDB);
}

PointsGoodsRow pointsGoods(int goodsId) {
    if (const PointsGoodsRow* row = meskar_shopIntegral.commodity.find(goodsId))
        return *row;
    PointsGoodsRow unknown;
    unknown.id = goodsId;
    unknown.dropId = unknownGoodsDrop;
    return unknown;
}
