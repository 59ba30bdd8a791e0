/*
 * Loads single monsters and the groups that place them in battle, and checks both.
 */
#include "data/tables/monster.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/resconf/monster.h"
#include "data/tables/skill.h"

DEFINE_TABLE(MonsterTable, meskar_monster);

void MonsterTable::check() const {
    checkKeys(monster, meskar_resconf::monster);
    checkColumn(monster, "skill", &MonsterRow::skill, meskar_skill.skill);
    checkColumn(monster, "dropID", &MonsterRow::dropID, DropDB);
    for (const MonsterGroupRow& group : monstergroup) {
        // The loop below would pass an empty group without a word, so it is rejected here.
        if (group.battleMonster.empty())
            monstergroup.reject(group.id, "battleMonster", "a group needs a monster");
        for (const PlacedMonster& placed : group.battleMonster) {
            // A position is a place in the formation, not an index into the list: the seventh
            // entry opens a second wave and still takes 1 to 6, while 0 or 7 is rejected.
            if (placed.position < 1 || placed.position > MonsterGroupRow::formationSize)
                monstergroup.reject(group.id, "battleMonster", "positions run from 1 to 6");
            checkId(monstergroup, group.id, "battleMonster", placed.monster, monster);
        }
    }
}
