#include "data/tables/cells.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"

#include <algorithm>

bool VipCardFlags::admits(int vipBits) const {
    return (hour == 1 && (vipBits & VipCardBit::hour)) || (week == 1 && (vipBits & VipCardBit::week)) ||
           (month == 1 && (vipBits & VipCardBit::month));
}

int nthOrLast(const std::vector<int>& steps, int n) {
    return steps.empty() ? 0 : steps[std::clamp(n, 1, static_cast<int>(steps.size())) - 1];
}

void checkKeyedDrops(const SheetIndex& sheet, int row, std::string_view column, const std::vector<KeyedDrop>& drops) {
    for (const KeyedDrop& drop : drops)
        checkId(sheet, row, column, drop.dropId, DropDB);
}
