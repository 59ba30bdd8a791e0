/*
 * Defines the two beast tables and answers what a beast has learnt, what it gives, and when the
 * next one unlocks. Skills come from the beast's own row, while bonuses and experience come from
 * the level sheet, which has one bonus column per beast id. A new beast therefore needs a column
 * and a case in propertyOf, or check rejects the levels.
 */
#include "data/tables/holy_beast.h"

#include "data/loader/define.h"
#include "data/tables/resconf/holy_beast.h"
#include "data/tables/skill.h"

#include <fmt/core.h>

DEFINE_TABLE(HolyBeastTable, meskar_holyBeast);
DEFINE_TABLE(OldBeastTable, meskar_holyBeastUp);

void HolyBeastTable::check() const {
    checkHasRow(holylv, 1);
    checkHasRow(def, 1);
    checkKeys(holy, meskar_resconf::holyBeast);
    for (const HolyBeastRow& beast : holy)
        for (const BeastSkillStep& step : beast.skill)
            checkId(holy, beast.id, "skill", step.skillId, meskar_skill.skill);
    // The growth-rate screen shows two bonuses of every beast at every level.
    constexpr size_t shownBonuses = 2;
    for (const BeastLevelRow& level : holylv)
        for (const HolyBeastRow& beast : holy)
            if (beastAttributes(beast.id, level.id).size() < shownBonuses)
                holylv.reject(level.id, "property" + std::to_string(beast.id),
                              fmt::format("holds fewer than {} bonuses", shownBonuses));
}

// Keeps the last step that fits, so the steps must rise by level: with steps at 1, 10 and 20,
// level 15 gives the one at 10.
const BeastSkillStep* HolyBeastRow::skillAt(int level) const {
    const BeastSkillStep* current = nullptr;
    for (const BeastSkillStep& step : skill)
        if (step.level <= level)
            current = &step;
    return current;
}

const BeastSkillStep* HolyBeastRow::skillAfter(int level) const {
    for (const BeastSkillStep& step : skill)
        if (step.level > level)
            return &step;
    return nullptr;
}

// The comparison is strict: with beasts at floors 10, 20 and 30, reaching 20 gives the one at 30.
const HolyBeastRow* nextHolyBeast(int deepestFloor) {
    const HolyBeastRow* next = nullptr;
    for (const HolyBeastRow& beast : meskar_holyBeast.holy)
        if (beast.abyssFamNum > deepestFloor && (!next || beast.abyssFamNum < next->abyssFamNum))
            next = &beast;
    return next;
}

int beastUnlockFloor(int beastId) {
    constexpr int unknownBeastFloor = 100;
    const HolyBeastRow* beast = meskar_holyBeast.holy.find(beastId);
    return beast ? beast->abyssFamNum : unknownBeastFloor;
}

// `expPet` is a running total, so the step is a difference: with 100 at level 1 and 250 at level
// 2, level 2 needs 150. Level 1 has no row before it and subtracts 0.
int beastExpToNextLevel(int level) {
    const auto& levels = meskar_holyBeast.holylv;
    const BeastLevelRow* row = levels.find(level);
    if (!row || !levels.contains(level + 1))
        return 0;
    const BeastLevelRow* previous = levels.find(level - 1);
    return row->expPet - (previous ? previous->expPet : 0);
}

const std::vector<AttributePair>& BeastLevelRow::propertyOf(int beastId) const {
    // Static, so the returned reference stays valid.
    static const std::vector<AttributePair> none;
    switch (beastId) {
    case 5001:
        return property5001;
    case 5002:
        return property5002;
    case 5003:
        return property5003;
    case 5004:
        return property5004;
    default:
        return none;
    }
}

std::vector<AttributePair> beastAttributes(int beastId, int level) {
    return meskar_holyBeast.holylv.findOr(level, 1).propertyOf(beastId);
}
