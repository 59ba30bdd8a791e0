/*
 * Works out what equipment and pet templates cost to raise and what they turn into. Each lookup
 * starts at the template's row, whose `equip` key leads on to the equipment or pet table. Both
 * level costs go through one summing helper and differ only in sheet and cost column.
 */
#include "data/equip_formulas.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "data/row_search.h"
#include "data/tables/equip.h"

namespace {

constexpr int commonPotential = 10;
constexpr int firstLevel = 1;

const EquipExtendRow* templateRow(int TMId) {
    return meskar_equip.equipextend.find(TMId);
}

/// Sums a level sheet over [srcLv, desLv). A level without a row costs what the first does.
template <class Row, class Cost>
int sumOverLevels(const Sheet<Row>& sheet, int srcLv, int desLv, Cost costOf) {
    // Starts as the number of levels to climb and drops by one for each row found. From 3 to 6
    // with rows for 3 and 4 only, it goes from 3 to 1, so level 1's cost is added once. A target
    // at or below the source gives 0.
    int64_t rowless = std::max<int64_t>(int64_t{desLv} - srcLv, 0);
    int64_t total = 0;
    for (const Row& row : sheet) {
        if (row.id >= srcLv && row.id < desLv) {
            total += costOf(row);
            --rowless;
        }
    }
    // The sum is kept in 64 bits and clamped only here. The first level's row is read even when no
    // level lacks one.
    return clampToInt(total + rowless * costOf(sheet.at(firstLevel)));
}

} // namespace

int QZGetEquipStar(int TMId) {
    return columnOr(templateRow(TMId), &EquipExtendRow::star, 0);
}

std::optional<int> QZGetEquipNextTMId(int TMId) {
    const EquipExtendRow* row = templateRow(TMId);
    return row && row->target ? std::optional(row->target->id) : std::nullopt;
}

std::vector<GoodsPair> QZGetEquipShengjieMaterial(int TMId) {
    if (const EquipExtendRow* row = templateRow(TMId))
        return row->material;
    logDebug("Equipment template {} has no row", TMId);
    return {};
}

int QZGetEquipPotential(int TMId) {
    const EquipExtendRow* row = templateRow(TMId);
    // A missing template and a missing equipment row both end in the common potential.
    return columnOr(row ? meskar_equip.equip.find(row->equip) : nullptr, &EquipRow::potential, commonPotential);
}

int stonesBetweenLevels(int TMId, int srcLv, int desLv) {
    const int potential = QZGetEquipPotential(TMId);
    return sumOverLevels(meskar_equip.equiplv, srcLv, desLv, [potential](const EquipLevelRow& row) {
        return row.stonesToNext(potential).value_or(row.exp10Next);
    });
}

int soulsBetweenLevels(int srcLv, int desLv) {
    return sumOverLevels(meskar_equip.petlv, srcLv, desLv, [](const PetLevelRow& row) { return row.nextExp; });
}

std::optional<int> regionOfPet(int TMId) {
    const EquipExtendRow* row = templateRow(TMId);
    const EquipPetRow* pet = row ? meskar_equip.pet.find(row->equip) : nullptr;
    return pet ? std::optional(pet->instance) : std::nullopt;
}
