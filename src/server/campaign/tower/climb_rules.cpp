/*
 * Lets the player climb the tower one floor at a time and reset the climb. startClimb notes the
 * floor in the Climb section, meetGroup supplies its monster groups in order, and noteOutcome
 * either drops the climb, waits for the next group or clears the floor and keeps the rewards for
 * tellResult. The lasting progress is in TowerSave, which clearNextFloor advances.
 */
#include "data/tower_formulas.h"
#include "server/campaign/tower/tower.h"
#include "server/features.h"

// A floor is paid with the battle that wins it, so that a lost link costs nothing; the result query only reports.

namespace server {
namespace {

constexpr int seasonedFloor = 18;

struct Climb {
    static constexpr std::string_view sectionName = "towerClimb";

    int floor = 0; ///< 0: no battle is to come
    int groupsWon = 0;
    /// Empty unless the floor was won.
    std::vector<ProtFloorRewards> rewards;
    FIELDS(floor, groupsWon, rewards)
};

TowerStateReply tellState(Context& context, const TowerStateRequest&) {
    const TowerSave& tower = context.player.read<TowerSave>();
    const ResetCounts resets = resetCounts(context.player);
    return {.freeResetCount = resets.freeLeft,
            .resetCount = resets.paidLeft,
            .maxResetCount = resets.paidAllowed,
            .currentFloor = tower.floor,
            .maxFloor = tower.bestFloor};
}

TowerResetReply resetClimb(Context& context, const TowerResetRequest&) {
    TowerSave& tower = context.player.section<TowerSave>();
    require(!tower.isSweeping, errcode::Maze_AlreadyInAuto);
    require(tower.floor > 0, errcode::Maze_FloorError);
    // Free resets are used up before paid ones. The price is worked out from the counts as they
    // stood before this reset, so the counter is raised after the charge.
    if (const ResetCounts before = resetCounts(context.player); before.freeLeft > 0) {
        ++tower.freeResetsToday;
    } else {
        require(before.paidLeft > 0, errcode::Maze_NotEnoughResetCount);
        charge(context, diamonds(towerResetPrice(before.paidLeft, before.paidAllowed)));
        ++tower.paidResetsToday;
    }
    tower.floor = 0;
    // Counted afresh, because the counter has just changed and the reply must show what is left.
    const ResetCounts after = resetCounts(context.player);
    return {.result = 0, .freeResetCount = after.freeLeft, .resetCount = after.paidLeft};
}

TowerStartReply startClimb(Context& context, const TowerStartRequest& request) {
    requireNextFloor(context.player, request.floorId);
    requireLeadership(context.player);
    // Comes before the new climb is stored, so that an earlier battle is not settled against the
    // new floor.
    settleBattle(context);
    context.player.section<Climb>() = {.floor = request.floorId};
    return {.result = 0};
}

// A climb with floor 0 is refused here, since the next floor is at least 1; that covers a climb
// that was lost, finished or quit. The army is built anew for each group, so wounds do not carry
// over.
Encounter meetGroup(Context& context, int groupId) {
    const Climb& climb = context.player.read<Climb>();
    const std::vector<int>& groups = requireNextFloor(context.player, climb.floor).monstergroup;
    require(climb.groupsWon < std::ssize(groups) && groups[climb.groupsWon] == groupId, errcode::Maze_TargetError);
    return {playerArmy(context.player), monsterArmy(groupId)};
}

// The floor's condition is tested after each group, and missing it ends the climb even if the
// battle was won. With two groups, the first success only raises the count to 1; the second makes
// it 2 and clears the floor. Both endings set floor back to 0.
void noteOutcome(Context& context, int, const BattleOutcome& outcome) {
    Climb& climb = context.player.section<Climb>();
    const TowerFloorRow& row = meskar_maze.bat.at(climb.floor);
    if (!meetsCondition(outcome, meskar_maze.defCondition.at(row.condition)))
        climb = {};
    else if (++climb.groupsWon == std::ssize(row.monstergroup))
        climb = {.rewards = {clearNextFloor(context)}};
}

// Reports without granting, so it can be asked again with the same answer until the climb is
// replaced or dropped.
TowerResultReply tellResult(Context& context, const TowerResultRequest&) {
    settleBattle(context);
    const Climb& climb = context.player.read<Climb>();
    return {.result = !climb.rewards.empty(),
            .rewardList = climb.rewards,
            .currentFloor = context.player.read<TowerSave>().floor};
}

TowerQuitReply quitClimb(Context& context, const TowerQuitRequest&) {
    context.player.section<Climb>() = {};
    return {.result = 0};
}

void renewResets(Context& context) {
    TowerSave& tower = context.player.section<TowerSave>();
    tower.freeResetsToday = 0;
    tower.paidResetsToday = 0;
}

// Floor and best floor are equal, so floor 19 is next and a sweep is possible only after a reset.
void seasonTower(Context& context, StartingSave save) {
    if (isSeasoned(save))
        context.player.section<TowerSave>() = {.floor = seasonedFloor, .bestFloor = seasonedFloor};
}

} // namespace

void addClimbRules(Rules& rules) {
    rules.on(tellState);
    rules.on(resetClimb);
    rules.on(startClimb);
    rules.on(tellResult);
    rules.on(quitClimb);
    rules.onNewDay(renewResets);
    rules.onStartingSave(seasonTower);
    addBattleMode(rules, BattleModule::towerFloor, {.prepare = meetGroup, .conclude = noteOutcome});
}

} // namespace server
