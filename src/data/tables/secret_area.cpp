/*
 * Checks the tables of the two secret areas and answers questions about their trap wheel, chests
 * and prices. Sheets that both areas have are reached through secretAreaSheets, which picks the
 * table by area; chest drops and reset prices come from sheets that differ between them. The
 * functions keep no state, so the caller passes in the player's counts. Several read fixed rows
 * with at, and the checks demand those rows.
 */
#include "data/tables/secret_area.h"

#include "data/loader/define.h"
#include "data/row_search.h"
#include "data/tables/dropdb.h"
#include "data/tables/monster.h"

#include <algorithm>

DEFINE_TABLE(DailyAreaTable, meskar_holyDailyFam);
DEFINE_TABLE(AbyssAreaTable, meskar_holyAbyssFam);

namespace {

constexpr int fallbackChestDrop = 50001;
constexpr int lastBossChestPrice = 4;
constexpr int priceOfOneKey = -1;
constexpr int lifeBuffSkill = -1;

void checkSharedSheets(const SecretAreaSheets& sheets) {
    // trapPosition falls back to row 1 when no position has the skill.
    checkHasRow(sheets.trap, 1);
    // The wheel's share reel stops on its next-to-last row.
    if (sheets.trap.size() < 2)
        sheets.trap.reject(sheets.trap.begin()->id, "num", "the trap wheel needs two rows");
    // bossChestCost reads rows 1 to 4, and row 4 serves the later openings too.
    for (int opening = 1; opening <= lastBossChestPrice; ++opening)
        checkHasRow(sheets.bossBox, opening);
}

} // namespace

void DailyAreaTable::check() const {
    checkSharedSheets(*this);
    checkHasRow(def, 1);
    if (def.at(1).dailyPrice.empty())
        def.reject(1, "dailyPrice", "a bought reset needs a price");
    checkKeys(openLayers, meskar_holyBeast.holy);
    checkColumn(dailyFam, "box", &DailyFloorRow::box, DropDB);
    checkColumn(dailyFam, "clearanceReward", &DailyFloorRow::clearanceReward, DropDB);
    checkColumn(dailyFam, "additionalReward", &DailyFloorRow::additionalReward, DropDB);
    checkColumn(dailyFam, "bossBoxReward", &DailyFloorRow::bossBoxReward, DropDB);
    checkColumn(dailyFam, "bossGroup", &DailyFloorRow::bossGroup, meskar_monster.monstergroup);
    checkColumn(dailyFam, "monsterGroup", &DailyFloorRow::monsterGroup, meskar_monster.monstergroup);
}

void AbyssAreaTable::check() const {
    checkSharedSheets(*this);
    checkHasRow(def, 1);
    if (def.at(1).abyssPrice.empty())
        def.reject(1, "abyssPrice", "a bought revive needs a price");
    checkColumn(abyssFamBox, "reward", &AbyssChestRow::reward, DropDB);
}

const SecretAreaSheets& secretAreaSheets(SecretArea area) {
    if (area == SecretArea::Daily)
        return meskar_holyDailyFam;
    return meskar_holyAbyssFam;
}

const TrapRow& trapPosition(SecretArea area, int skillId) {
    const auto& wheel = secretAreaSheets(area).trap;
    const TrapRow* found = firstRowWhere(wheel, [&](const TrapRow& row) { return row.skillId == skillId; });
    return found ? *found : wheel.at(1);
}

double assistLifeShare(SecretArea area, bool hasFallenMember) {
    // A life row with fewer than two numbers is skipped, which keeps the index below in range;
    // without a usable row the share is 0.
    for (const AssistBuffRow& row : secretAreaSheets(area).assistFriends)
        if (row.skillId == lifeBuffSkill && row.num.size() >= 2)
            return row.num[hasFallenMember ? 0 : 1];
    return 0;
}

int secretChestDrop(SecretArea area, int floor) {
    if (area == SecretArea::Daily) {
        const DailyFloorRow* row = meskar_holyDailyFam.dailyFam.find(floor);
        return row ? row->box : fallbackChestDrop;
    }
    // The rows may stand in any order. With rows from layers 10, 20 and 30, floor 25 takes the one
    // from 20, and floor 5 takes the fallback drop.
    const AbyssChestRow* deepest = nullptr;
    for (const AbyssChestRow& row : meskar_holyAbyssFam.abyssFamBox)
        if (row.layers <= floor && (!deepest || row.layers > deepest->layers))
            deepest = &row;
    return deepest ? deepest->reward : fallbackChestDrop;
}

BossChestCost bossChestCost(SecretArea area, int openings, bool hasKey) {
    // Openings count from 0 but rows from 1: 0 openings read row 1, and 3 or more read row 4.
    const int price = secretAreaSheets(area).bossBox.at(std::clamp(openings, 0, lastBossChestPrice - 1) + 1).price;
    if (price != priceOfOneKey)
        return {.diamonds = price};
    if (hasKey)
        return {.takesKey = true};
    // The marker -1 is no amount to charge, so a player without the key pays the holy beast
    // settings' boxPrice.
    return {.diamonds = meskar_holyBeast.def.at(1).boxPrice};
}

std::optional<int> secretAreaResetPrice(SecretArea area, int freeResets, int boughtResets) {
    if (freeResets > 0)
        return 0;
    // Both settings rows are read whatever the area, so each table needs its row 1.
    const DailyAreaSettingsRow& daily = meskar_holyDailyFam.def.at(1);
    const AbyssSettingsRow& abyss = meskar_holyAbyssFam.def.at(1);
    const bool isDaily = area == SecretArea::Daily;
    if (boughtResets >= (isDaily ? daily.dailyMaxTimes : abyss.abyssMaxTimes))
        return std::nullopt;
    return nthOrLast(isDaily ? daily.dailyPrice : abyss.abyssPrice, boughtResets + 1);
}
