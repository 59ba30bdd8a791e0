/*
 * Loads the treasure box's contents, shown prizes and rules; both prize sheets must name existing
 * drops.
 */
#include "data/tables/open_box.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"

DEFINE_TABLE(OpenBoxTable, meskar_openBox);

void OpenBoxTable::check() const {
    checkColumn(commodityList, "dropId", &OpenBoxGoodsRow::dropId, DropDB);
    checkColumn(showList, "dropId", &OpenBoxShownRow::dropId, DropDB);
    checkHasRow(refresh, 1);
}
