#pragma once

#include "data/tables/maze.h"
#include "protocol/messages/maze.h"
#include "server/battle/battle.h"

// What the rules of the climb, the sweep and the occupation share.

namespace server {

struct TowerSave {
    static constexpr std::string_view sectionName = "tower";

    /// The highest floor won since the last reset, and the highest ever.
    int floor = 0;
    int bestFloor = 0;
    int freeResetsToday = 0;
    int paidResetsToday = 0;
    bool isSweeping = false;
    FIELDS(floor, bestFloor, freeResetsToday, paidResetsToday, isSweeping)
};

struct ResetCounts {
    int freeLeft = 0;
    int paidLeft = 0;
    /// The paid resets of a day, by the recharge tier.
    int paidAllowed = 0;
};

ResetCounts resetCounts(const Player& player);

/// The row of the floor that the player stands before. Refuses any other floor, and any floor during a sweep.
const TowerFloorRow& requireNextFloor(const Player& player, int floor);

/// Refuses teams that cost more leadership than the player has.
void requireLeadership(const Player& player);

/// Whether a battle passes a floor that has this condition.
bool meetsCondition(const BattleOutcome& outcome, const TowerConditionRow& condition);

/// Takes the player one floor up and pays that floor, a first clear with its reward too. Tells what it paid.
ProtFloorRewards clearNextFloor(Context& context);

/// A floor's goods as they travel.
ProtFloorRewards floorRewards(int floor, const std::vector<Goods>& goods);

} // namespace server
