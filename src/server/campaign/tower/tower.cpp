/*
 * Holds the tower rules shared by climbing, sweeping and occupation: what may be entered, when a
 * battle counts, how many resets remain and what a floor pays. Callers are expected to have
 * checked the floor before clearNextFloor, which advances the saved progress and grants the
 * rewards itself.
 */
#include "server/campaign/tower/tower.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/tables/vip.h"
#include "server/model/figures.h"

namespace server {
namespace {

constexpr int towerFeature = 31;

/// The keys of the sheet of conditions.
enum class Condition { killAll, fewRounds, fewFallen, fewOwnWaves, outlastReinforcements, lifeLeft };

// A wave without fighters counts as fallen too.
int fallenWaves(const Army& army) {
    return static_cast<int>(std::ranges::count_if(army, [](const Wave& wave) {
        return std::ranges::all_of(wave, [](const Fighter& fighter) { return fighter.life <= 0; });
    }));
}

double shareOfLifeLeft(const Army& army) {
    double life = 0;
    double maxLife = 0;
    for (const Wave& wave : army) {
        for (const Fighter& fighter : wave) {
            // Life below zero counts as zero, so overkill does not lower the share: 30 of 100 and
            // -5 of 100 give 30 / 200 = 0.15.
            life += std::max(fighter.life, 0);
            maxLife += fighter.maxLife;
        }
    }
    return ratio(life, maxLife);
}

} // namespace

ResetCounts resetCounts(const Player& player) {
    const TowerSave& tower = player.read<TowerSave>();
    const TowerRulesRow& rules = meskar_maze.rules();
    int allowed = 0;
    for (const auto& tier : meskar_vip.vip) {
        if (tier.cashLimit <= player.profile().rechargedDiamonds)
            allowed = std::min(tier.mazeBuy, static_cast<int>(rules.resetPrice.size()));
    }
    return {rules.freeResetTimes - tower.freeResetsToday, allowed - tower.paidResetsToday, allowed};
}

const TowerFloorRow& requireNextFloor(const Player& player, int floor) {
    const TowerSave& tower = player.read<TowerSave>();
    require(player.isOpen(towerFeature), errcode::Instance_PlayerLevelNotReach);
    require(!tower.isSweeping, errcode::Maze_AlreadyInAuto);
    require(tower.floor < meskar_maze.rules().maxLayer, errcode::Maze_OverMaxFloor);
    // Neither skipping nor repeating a floor is possible: with floor 4 cleared, only 5 passes.
    // Floor 0 is always refused.
    require(floor == tower.floor + 1, errcode::Maze_FloorError);
    return required(meskar_maze.bat.find(floor), errcode::Maze_ConfError);
}

void requireLeadership(const Player& player) {
    // Teams are checked one by one and not as a sum; the first has its own error.
    for (int order = 1; order <= player.openTeams(); ++order)
        require(teamCost(player, player.team(order)) <= player.leadership(),
                order == 1 ? errcode::Maze_CharPowerExceedLimit : errcode::Maze_CapacityReinforcementIsOk);
}

// Limits are strict: with a value of 3, two rounds pass and three do not. Reinforcements are the
// one case where a lost battle can pass, if enough enemy waves fell. An id outside the list asks
// for a plain win.
bool meetsCondition(const BattleOutcome& outcome, const TowerConditionRow& condition) {
    switch (static_cast<Condition>(condition.id)) {
    case Condition::fewRounds:
        return outcome.won && outcome.rounds < condition.value;
    case Condition::fewFallen:
        return outcome.won && outcome.ownFallen < condition.value;
    case Condition::fewOwnWaves:
        return outcome.won && fallenWaves(outcome.after.own) < condition.value;
    case Condition::outlastReinforcements:
        return outcome.won || fallenWaves(outcome.after.enemy) > condition.value;
    case Condition::lifeLeft:
        return outcome.won && shareOfLifeLeft(outcome.after.own) > condition.value;
    case Condition::killAll:
        break;
    }
    return outcome.won;
}

ProtFloorRewards clearNextFloor(Context& context) {
    TowerSave& tower = context.player.section<TowerSave>();
    // The floor is raised before the lookup, so a player at 4 is paid for row 5.
    const TowerFloorRow& row = meskar_maze.bat.at(++tower.floor);
    std::vector<Goods> loot = grantDrop(context, row.reward);
    // A reset lowers the current floor but not the best one, so the first reward is paid once per
    // floor.
    if (row.id > tower.bestFloor) {
        tower.bestFloor = row.id;
        std::ranges::copy(grantDrop(context, row.firstReward.value_or(0)), std::back_inserter(loot));
    }
    context.raise({GameEvent::Kind::TowerFloorCleared, row.id});
    return floorRewards(row.id, loot);
}

ProtFloorRewards floorRewards(int floor, const std::vector<Goods>& goods) {
    ProtFloorRewards entry{.floor = floor};
    for (const Goods& each : goods) {
        // Goods with an id are sent by id, others by type.
        entry.reward.push_back(each.id != 0 ? ProtTowerReward{.rewardId = each.id, .rewardCount = each.count}
                                            : ProtTowerReward{.rewardType = each.type, .rewardCount = each.count});
    }
    return entry;
}

} // namespace server
