/*
 * Checks the equipment, suit and pet sheets against each other and other tables, and tells how
 * many stones a level needs for a given potential. That number sits in a column whose name is
 * built from the potential, so it is found by walking the row's fields by name. The check uses the
 * same lookup to make sure that each potential in use has its column.
 */
#include "data/tables/equip.h"

#include <string>
#include <type_traits>

#include "base/fields.h"
#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/resconf/equip.h"
#include "data/tables/resconf/pet_region.h"
#include "data/tables/skill.h"

DEFINE_TABLE(EquipTable, meskar_equip);

std::string QZGetEquipExpFont(int potential) {
    // Potential 3 gives `exp3Next`. The result must match a field name exactly, because
    // `stonesToNext` compares the two as text.
    return "exp" + std::to_string(potential) + "Next";
}

std::optional<int> EquipLevelRow::stonesToNext(int potential) const {
    const std::string column = QZGetEquipExpFont(potential);
    std::optional<int> stones;
    forEachField(*this, [&](std::string_view name, const auto& value) {
        // The lambda is compiled once for each field type, so this test must happen at compile
        // time: assigning a field that does not convert to int would not build.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, int>) {
            if (name == column)
                stones = value;
        }
    });
    // Empty means that no int column has that name, which differs from a column that holds 0.
    return stones;
}

void EquipTable::check() const {
    checkHasRow(equip, EquipRow::fallbackId);
    checkHasRow(equipextend, EquipExtendRow::fallbackId);
    // `front()` below needs at least one row.
    checkHasRow(equiplv, 1);
    checkHasRow(petlv, 1);

    checkColumn(equip, "suit", &EquipRow::suit, suit);
    checkColumn(equip, "potential", &EquipRow::potential, equipjade);
    // All rows of `equiplv` have the same fields, so the first one answers for the whole sheet.
    for (const EquipRow& row : equip)
        if (!equiplv.front().stonesToNext(row.potential))
            equip.reject(row.id, "potential", "equiplv has no column for it");

    checkKeys(equipextend, meskar_resconf::equip);
    // Checked before the loop below, which looks up `row.equip` with `at`.
    checkColumn(equipextend, "equip", &EquipExtendRow::equip, equip);
    checkColumn(equipextend, "star", &EquipExtendRow::star, equipstar);
    for (const EquipExtendRow& row : equipextend) {
        if (row.coeffcient.size() != equip.at(row.equip).mainProperty.size())
            equipextend.reject(row.id, "coeffcient", "needs one entry per main property");
        if (row.target)
            checkGoods(equipextend, row.id, "target", {*row.target});
        checkGoods(equipextend, row.id, "material", row.material);
    }

    checkColumn(equipstar, "lvLimit", &EquipStarRow::lvLimit, equiplv);
    checkColumn(equipjade, "anyJade", &EquipJadeRow::anyJade, DropDB);
    checkColumn(suit, "part", &SuitRow::part, equipextend);
    for (const SuitRow& row : suit)
        for (const SuitBonus& bonus : row.property)
            checkId(suit, row.id, "property", bonus.skill, meskar_skill.skill);
    checkKeys(pet, equip);
    checkColumn(pet, "instance", &EquipPetRow::instance, meskar_resconf::pet);
}
