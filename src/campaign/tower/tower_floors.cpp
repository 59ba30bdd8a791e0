/*
 * Answers questions about a tower floor from two tables, one with its rules and one with its look,
 * and builds the texts shown about it. Both lookups fall back to a row of the same id, so callers
 * get a name, picture and condition without checking the floor first. The enemies are found by
 * going from floor to group to waves, and a missing link gives an empty list.
 */
#include "campaign/tower/tower_floors.h"

#include "core/localisation.h"
#include "data/conf_getters.h"
#include "data/row_search.h"
#include "data/tables/resconf/monster.h"
#include "data/tables/resconf/tower_floor.h"

std::string pveText(std::string_view text) {
    return NSLocalizedString(text, "pve");
}

const TowerFloorRow& QZGetPveStage(int floor) {
    // Shares its fallback id with the look table, so the rules and the look of an unknown floor
    // describe the same floor.
    return meskar_maze.bat.findOr(floor, TowerFloorLook::fallbackId);
}

const TowerFloorLook& QZGetPveResconfStage(int floor) {
    return meskar_resconf::maze.findOr(floor, TowerFloorLook::fallbackId);
}

const std::string& QZGetPveStageName(int floor) {
    return QZGetPveResconfStage(floor).name;
}

const std::string& QZGetPveStageDes(int floor) {
    return QZGetPveResconfStage(floor).guideDes;
}

int QZGetPveStageBossId(int floor) {
    return QZGetPveResconfStage(floor).cardImage;
}

std::string QZGetPveStageBoxPath(int floor) {
    const std::string& chest = QZGetPveResconfStage(floor).firstReward;
    // Without a chest the prefix is left off too, so a caller can test the result for being empty.
    return chest.empty() ? "" : QZGetResConfPrePath() + chest;
}

int QZGetPveStageCondition(int floor) {
    return QZGetPveStage(floor).condition;
}

const TowerConditionRow& QZGetPveDefCondition(int condition) {
    return meskar_maze.defCondition.findOr(condition, TowerConditionRow::fallbackId);
}

const std::string& QZGetPveStageDefConditionDes(int floor) {
    return QZGetPveDefCondition(QZGetPveStageCondition(floor)).des;
}

// The tower screen also reads this as the sign that a floor can be occupied.
std::optional<int> QZGetPveStageFirstRewards(int floor) {
    return QZGetPveStage(floor).firstReward;
}

int QZGetPveStageMonsterGroup(int floor) {
    const std::vector<int>& groups = QZGetPveStage(floor).monstergroup;
    return groups.empty() ? 0 : groups.front();
}

std::vector<PlacedMonster> QZGetPveMonsterGroup(int groupId) {
    return columnOr(meskar_monster.monstergroup.find(groupId), &MonsterGroupRow::battleMonster, {});
}

std::vector<std::vector<int>> QZGetPveMonsterZhenxing(int floor) {
    std::vector<std::vector<int>> waves;
    for (const PlacedMonster& placed : QZGetPveMonsterGroup(QZGetPveStageMonsterGroup(floor))) {
        // Opens a wave when there is none yet or the last is full, so no wave is empty. If a
        // formation held 6, then 13 monsters would make waves of 6, 6 and 1, in table order. The
        // empty test must come first, since back() needs an element.
        if (waves.empty() || waves.back().size() == MonsterGroupRow::formationSize)
            waves.emplace_back();
        waves.back().push_back(placed.monster);
    }
    return waves;
}

int QZGetMonsterHead(int monsterId) {
    return columnOr(meskar_resconf::monster.find(monsterId), &MonsterLook::card, MonsterLook::towerFallbackCard);
}

int QZGetPveSpendTimeRewards() {
    return meskar_maze.rules().occupationTime;
}

// The numbers stand between separately translated pieces: a period of 10 minutes that pays 50
// reads "占领后每10分钟+50银两" before translation.
std::string QZGetOccupyStageRewardsDes(int floor) {
    return pveText("占领后每") + std::to_string(QZGetPveSpendTimeRewards()) + pveText("分钟+") +
           std::to_string(QZGetPvePerMinutesRewardsValue(floor)) + pveText("银两");
}

int QZGetPveSaodangRaidsTime() {
    return meskar_maze.rules().sweepSeconds();
}

int QZGetMaxCanPlayFloor() {
    return meskar_maze.rules().maxLayer;
}
