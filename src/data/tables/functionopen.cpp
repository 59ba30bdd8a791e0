/*
 * Defines the feature-unlock table, checks it, and picks and orders the home screen's buttons.
 */
#include "data/tables/functionopen.h"

#include "data/loader/define.h"
#include "data/row_search.h"
#include "data/tables/resconf/campaign.h"

#include <algorithm>

DEFINE_TABLE(FunctionOpenTable, meskar_functionopen);

void FunctionOpenTable::check() const {
    // A cell holds a plain number, which need not match an enumerator.
    for (const MenuButtonRow& row : mainPos)
        if (row.types < MenuButtonPlace::BottomBar || row.types > MenuButtonPlace::FoldOutBox)
            mainPos.reject(row.id, "types", "expected 1, 2 or 3");
    checkColumn(func, "fbId", &FunctionOpenRow::fbId, meskar_resconf::instance);
}

std::vector<const MenuButtonRow*> menuButtonsAt(MenuButtonPlace place) {
    auto buttons = rowsWhere(meskar_functionopen.mainPos, [&](const MenuButtonRow& row) { return row.types == place; });
    // Stable, so buttons with equal `pos` keep the order in which rowsWhere gave them.
    std::ranges::stable_sort(buttons, {}, &MenuButtonRow::pos);
    return buttons;
}
