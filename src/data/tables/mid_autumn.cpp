/*
 * Loads the festival's boss, ranking, mooncake and material sheets, and checks their links to
 * drops, monsters and goods types.
 */
#include "data/tables/mid_autumn.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/goods_type.h"

DEFINE_TABLE(MidAutumnTable, meskar_activityMidAutumn);

void MidAutumnTable::check() const {
    checkHasRow(boss, 1);
    checkColumn(boss, "attackReward", &FestivalBossRow::attackReward, DropDB);
    checkColumn(boss, "lastReward", &FestivalBossRow::lastReward, DropDB);
    checkColumn(boss, "monsterGroup", &FestivalBossRow::monsterGroup, meskar_monster.monstergroup);
    for (const FestivalRankRow& row : rank)
        checkId(rank, row.id, "dropId", row.dropId, DropDB);
    checkColumn(shop, "reward", &MooncakeRow::reward, DropDB);
    // Material ids sit one level down, inside each MaterialNeed, so they are walked by hand; each
    // must be a key of this table's own material sheet.
    for (const MooncakeRow& row : shop)
        for (const MaterialNeed& need : row.material)
            checkId(shop, row.id, "material", need.id, material);
    checkKeys(material, meskar_resconf::shop);
}
