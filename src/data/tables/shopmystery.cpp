/*
 * Defines the mystery shop's table and checks its refresh row and the drops of its goods.
 */
#include "data/tables/shopmystery.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"

DEFINE_TABLE(MysteryShopTable, meskar_shopmystery);

void MysteryShopTable::check() const {
    checkHasRow(refresh, 1);
    checkColumn(shop, "dropid", &MysteryGoodsRow::dropid, DropDB);
}
