/*
 * Clears floors the player has already reached before, one per fixed interval, up to the best
 * floor. TowerSave says whether a sweep is running, while Sweep holds the time of the next floor
 * and the log of rewards. No timer is involved: tellSweep catches up on the floors that are due
 * and stepSweep clears at most one, both through sweepFloor.
 */
#include "server/campaign/tower/tower.h"
#include "server/features.h"
#include "server/frame/batches.h"

// A sweep goes on while the player is away: the floors that have fallen due are cleared when the tower is next opened.

namespace server {
namespace {

struct Sweep {
    static constexpr std::string_view sectionName = "towerSweep";

    int nextDueAt = 0;
    std::vector<ProtFloorRewards> log;
    FIELDS(nextDueAt, log)
};

bool isFloorDue(const Context& context) {
    return context.player.read<TowerSave>().isSweeping && context.player.read<Sweep>().nextDueAt <= context.now;
}

ProtFloorRewards sweepFloor(Context& context) {
    Sweep& sweep = context.player.section<Sweep>();
    TowerSave& tower = context.player.section<TowerSave>();
    sweep.log.push_back(clearNextFloor(context));
    // Counts from the last due time and not from now, so time away is not lost. With an interval
    // of 60, a floor due at 1000 and a visit at 1130, three floors fall, for 1000, 1060 and 1120,
    // and the next is due at 1180.
    sweep.nextDueAt += meskar_maze.rules().sweepSeconds();
    // Tested after the floor was raised, so the sweep ends with the best floor itself.
    tower.isSweeping = tower.floor < tower.bestFloor;
    return sweep.log.back();
}

SweepStartReply startSweep(Context& context, const SweepStartRequest&) {
    TowerSave& tower = context.player.section<TowerSave>();
    require(!tower.isSweeping, errcode::Maze_AlreadyInAuto);
    require(tower.floor < tower.bestFloor, errcode::Maze_CantAutoWhenInMaxFloor);
    tower.isSweeping = true;
    // The first floor takes a full interval. Replacing the section also empties the log of the
    // previous sweep.
    context.player.section<Sweep>() = {.nextDueAt = context.now + meskar_maze.rules().sweepSeconds()};
    return {.result = 0};
}

/// A sweep that has ended unwatched is reported this once.
std::vector<SweepStateReply> tellSweep(Context& context, const SweepStateRequest&) {
    // This is a reference, so the reply below shows the floor and the flag as the loop leaves
    // them.
    const TowerSave& tower = context.player.section<TowerSave>();
    if (!tower.isSweeping)
        return {{.result = SweepStateReply::none, .batchCount = 1}};
    // Ends when the due time lies ahead or when the best floor is reached, which clears
    // isSweeping.
    while (isFloorDue(context))
        sweepFloor(context);
    const Sweep& sweep = context.player.read<Sweep>();
    const ResetCounts resets = resetCounts(context.player);
    return inBatches(SweepStateReply{.result = tower.isSweeping ? SweepStateReply::running : SweepStateReply::ended,
                                     .maxFloor = tower.bestFloor,
                                     .nextFloor = tower.floor + 1,
                                     .time = sweep.nextDueAt,
                                     .freeResetCount = resets.freeLeft,
                                     .resetCount = resets.paidLeft,
                                     .maxResetCount = resets.paidAllowed},
                     &SweepStateReply::rewardList, sweep.log);
}

SweepFloorReply stepSweep(Context& context, const SweepFloorRequest&) {
    require(context.player.read<TowerSave>().isSweeping, errcode::Maze_NotInAuto);
    if (!isFloorDue(context))
        return {.result = SweepFloorReply::notDue};
    return {.result = 0, .rewardList = {sweepFloor(context)}};
}

// Cleared floors stay cleared and their rewards stay granted, and the climb can go on by hand from
// there.
SweepStopReply stopSweep(Context& context, const SweepStopRequest&) {
    TowerSave& tower = context.player.section<TowerSave>();
    require(tower.isSweeping, errcode::Maze_NotInAuto);
    tower.isSweeping = false;
    return {.result = 0};
}

} // namespace

void addSweepRules(Rules& rules) {
    rules.on(startSweep);
    rules.on(tellSweep);
    rules.on(stepSweep);
    rules.on(stopSweep);
}

} // namespace server
