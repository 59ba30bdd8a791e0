#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/maze.h"
#include "data/tables/monster.h"
#include "data/tower_formulas.h"

struct TowerFloorLook;

// What the tables say of the tower. A floor without a row reads as the first floor.

/// The shown form of a piece of a tower text.
std::string pveText(std::string_view text);

const TowerFloorRow& QZGetPveStage(int floor);
const TowerFloorLook& QZGetPveResconfStage(int floor);

/// The floor's title.
const std::string& QZGetPveStageName(int floor);
/// What is special about the floor's enemies.
const std::string& QZGetPveStageDes(int floor);
/// The card or monster whose picture stands for the floor.
int QZGetPveStageBossId(int floor);
/// The picture of the floor's first-clear chest; "" without one.
std::string QZGetPveStageBoxPath(int floor);

/// The key of the floor's pass condition, the row of such a key, and the floor's condition in words.
int QZGetPveStageCondition(int floor);
const TowerConditionRow& QZGetPveDefCondition(int condition);
const std::string& QZGetPveStageDefConditionDes(int floor);

/// The drop of the first clear. The floors that have one are those that can be occupied.
std::optional<int> QZGetPveStageFirstRewards(int floor);

/// The floor's first monster group; 0 without one.
int QZGetPveStageMonsterGroup(int floor);
/// The monsters of a group; none for an unknown one.
std::vector<PlacedMonster> QZGetPveMonsterGroup(int groupId);
/// The monster ids of the floor's first group, wave by wave.
std::vector<std::vector<int>> QZGetPveMonsterZhenxing(int floor);
/// The card whose head a monster wears.
int QZGetMonsterHead(int monsterId);

/// The minutes of an occupation period.
int QZGetPveSpendTimeRewards();
/// What holding the floor earns, in words.
std::string QZGetOccupyStageRewardsDes(int floor);
/// The seconds that a sweep takes for each floor.
int QZGetPveSaodangRaidsTime();
/// The top floor.
int QZGetMaxCanPlayFloor();
