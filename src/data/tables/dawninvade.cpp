/*
 * Picks the invasion boss for a player level, computes its full life and finds the drop for
 * praising a ranked player. The life combines the boss row's growth with level, the quality row's
 * multiplier and the base life of each monster in the group. The checks cover the ids that these
 * lookups follow.
 */
#include "data/tables/dawninvade.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/monster.h"

DEFINE_TABLE(InvasionTable, meskar_dawninvade);

void InvasionTable::check() const {
    // `invasionBossForLevel` falls back to this row.
    checkHasRow(bosslist, 1);
    checkColumn(bosslist, "blowDrop", &InvasionBossRow::blowDrop, DropDB);
    checkColumn(bosslist, "findDrop", &InvasionBossRow::findDrop, DropDB);
    checkColumn(bosslist, "monsterGroup", &InvasionBossRow::monsterGroup, meskar_monster.monstergroup);
    checkColumn(bosslist, "card", &InvasionBossRow::card, meskar_resconf::monster);
    checkColumn(bosslist, "spreadCard", &InvasionBossRow::spreadCard, meskar_resconf::card);
    checkColumn(praise, "dropId", &PraiseRow::dropId, DropDB);
    checkColumn(recordrank, "dropId", &InvasionRankRow::dropId, DropDB);
    checkColumn(harmrank, "dropId", &InvasionRankRow::dropId, DropDB);
    for (const MeritExchangeRow& row : exzhanji)
        checkKeyedDrops(exzhanji, row.id, "limit", row.limit);
}

const InvasionBossRow& invasionBossForLevel(int playerLevel) {
    // Both ends of a band belong to it, and where bands overlap the first row wins.
    for (const InvasionBossRow& row : meskar_dawninvade.bosslist)
        if (row.minlv <= playerLevel && playerLevel <= row.maxlv)
            return row;
    return meskar_dawninvade.bosslist.at(1);
}

int64_t invasionBossLife(int bossId, int quality, int bossLevel) {
    const InvasionBossRow* boss = meskar_dawninvade.bosslist.find(bossId);
    const BossQualityRow* grade = meskar_dawninvade.quality.find(quality);
    // The quality is used twice, as a key of the `quality` sheet and as a position from 1 in
    // `monsterGroup`, so it has to be valid for both.
    if (!boss || !grade || quality < 1 || quality > std::ssize(boss->monsterGroup))
        return 0;
    // Whole numbers throughout, so each member's life is already rounded down before it is added.
    const int64_t levelLife = int64_t{bossLevel} * bossLevel * bossLevel * boss->hpCoeffcient;
    // At level 10 with `hpCoeffcient` 2 the level life is 2000; a member with 500 hp and a
    // multiplier of 3 then adds 7500. The level life counts once per member, so a larger group
    // makes a tougher boss.
    int64_t life = 0;
    for (const PlacedMonster& placed : meskar_monster.monstergroup.at(boss->monsterGroup[quality - 1]).battleMonster)
        life += (levelLife + meskar_monster.monster.at(placed.monster).hp) * grade->coeffcient;
    return life;
}

int praiseDrop(int meritRank) {
    const PraiseRow* row = meskar_dawninvade.praise.find(meritRank);
    return row ? row->dropId : 0;
}
