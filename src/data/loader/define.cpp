/*
 * Checks ids in table cells against the sheets they point to. The checkId overloads for optionals
 * and lists, and checkTemplateId and checkGoods, all end in the plain checkId, which reports a bad
 * cell by its sheet, row and column.
 */
#include "data/loader/define.h"

#include "data/tables/cardlv.h"
#include "data/tables/equip.h"
#include "data/tables/item.h"
#include "data/tables/monster.h"

#include <fmt/core.h>

void checkId(const SheetIndex& sheet, int row, std::string_view column, int id, const SheetIndex& target) {
    if (id != 0 && id != -1 && !target.contains(id))
        sheet.reject(row, column, fmt::format("{} has no row {}", target.name(), id));
}

void checkId(const SheetIndex& sheet, int row, std::string_view column, const std::optional<int>& id,
             const SheetIndex& target) {
    if (id)
        checkId(sheet, row, column, *id, target);
}

void checkId(const SheetIndex& sheet, int row, std::string_view column, const std::vector<int>& ids,
             const SheetIndex& target) {
    for (const int id : ids)
        checkId(sheet, row, column, id, target);
}

// The id's range alone picks the sheet: 2001 is sought among items, 3001 in equipextend. Unlike in
// checkId, 0 and -1 are rejected here, as they lie in no range.
void checkTemplateId(const SheetIndex& sheet, int row, std::string_view column, int id) {
    if (isRoleCardId(id))
        checkId(sheet, row, column, id, meskar_cardlv.cardextend);
    else if (isMonsterId(id))
        checkId(sheet, row, column, id, meskar_monster.monster);
    else if (isItemId(id))
        checkId(sheet, row, column, id, meskar_item.item);
    else if (isEquipId(id) || isPetId(id))
        checkId(sheet, row, column, id, meskar_equip.equipextend);
    else
        sheet.reject(row, column, fmt::format("{} lies in no range of goods", id));
}

void checkGoods(const SheetIndex& sheet, int row, std::string_view column, const std::vector<GoodsPair>& goods) {
    // Types 21 to 24 carry a template id. For others, such as silver, the id may be an amount and
    // is not looked up.
    for (const GoodsPair& pair : goods)
        if (pair.type >= rewardsType::card && pair.type <= rewardsType::fragment)
            checkTemplateId(sheet, row, column, pair.id);
}

void checkHasRow(const SheetIndex& sheet, int id) {
    if (!sheet.contains(id))
        throw TableError(fmt::format("sheet {} lacks row {}, which the game relies on", sheet.name(), id));
}
