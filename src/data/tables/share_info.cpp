/*
 * Defines the share kit table and demands the row that forChannel falls back to.
 */
#include "data/tables/share_info.h"

#include "data/loader/define.h"

DEFINE_TABLE(ShareInfoTable, meskar_shareInfo);

void ShareInfoTable::check() const {
    checkHasRow(info, fallbackChannel);
}
