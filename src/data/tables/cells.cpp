/*
 * Reads cells that hold either one number or a list into a single vector form, and supplies small
 * rules on VIP cards, stepped lists and drop ids.
 */
#include "data/tables/cells.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"

#include <algorithm>

namespace {

template <class T>
void readNumberOrList(const Cell& cell, NumberOrList<T>& value) {
    if (cell.isEmpty())
        value.numbers.clear();
    else if (cell.isList())
        readCell(cell, value.numbers);
    else
        cell.read(value.numbers.emplace_back());
}

} // namespace

void readCell(const Cell& cell, NumberOrList<int>& value) {
    readNumberOrList(cell, value);
}

void readCell(const Cell& cell, NumberOrList<double>& value) {
    readNumberOrList(cell, value);
}

bool VipCardFlags::admits(int vipBits) const {
    // Flags [0, 1, 0] admit a set of 3, which has the week bit, but not a set of 4.
    return (hour == 1 && (vipBits & VipCardBit::hour)) || (week == 1 && (vipBits & VipCardBit::week)) ||
           (month == 1 && (vipBits & VipCardBit::month));
}

int nthOrLast(const std::vector<int>& steps, int n) {
    // With steps {10, 20, 30}, n = 5 gives 30 and n = 0 gives 10. The empty case comes first
    // because clamp needs an upper bound of at least 1.
    return steps.empty() ? 0 : steps[std::clamp(n, 1, static_cast<int>(steps.size())) - 1];
}

void checkKeyedDrops(const SheetIndex& sheet, int row, std::string_view column, const std::vector<KeyedDrop>& drops) {
    for (const KeyedDrop& drop : drops)
        checkId(sheet, row, column, drop.dropId, DropDB);
}
