/*
 * Loads the tower's floors, victory conditions and rules, and checks that the ids they hold lead
 * to existing rows.
 */
#include "data/tables/maze.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/tower_floor.h"

DEFINE_TABLE(MazeTable, meskar_maze);

void MazeTable::check() const {
    checkKeys(bat, meskar_resconf::maze);
    checkColumn(bat, "monstergroup", &TowerFloorRow::monstergroup, meskar_monster.monstergroup);
    checkColumn(bat, "firstReward", &TowerFloorRow::firstReward, DropDB);
    checkColumn(bat, "occupiedReward", &TowerFloorRow::occupiedReward, DropDB);
    checkColumn(bat, "reward", &TowerFloorRow::reward, DropDB);
    checkColumn(bat, "condition", &TowerFloorRow::condition, defCondition);
    checkHasRow(defCondition, TowerConditionRow::fallbackId);
    // rules() reads refresh.at(1), so the sheet has to hold key 1.
    checkHasRow(refresh, 1);
    // maxLayer is itself a floor key, so the top floor needs its own row in bat.
    checkColumn(refresh, "maxLayer", &TowerRulesRow::maxLayer, bat);
}
