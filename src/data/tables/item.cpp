/*
 * Defines the item table and checks what raising an item costs and makes.
 */
#include "data/tables/item.h"

#include "data/loader/define.h"
#include "data/tables/resconf/item.h"

DEFINE_TABLE(ItemTable, meskar_item);

void ItemTable::check() const {
    checkHasRow(item, ItemRow::fallbackId);
    checkKeys(item, meskar_resconf::item);
    for (const ItemRow& row : item) {
        // `target` is optional, and is wrapped as a one-entry list.
        if (row.target)
            checkGoods(item, row.id, "target", {*row.target});
        checkGoods(item, row.id, "material", row.material);
    }
}
