/*
 * Runs delayed and repeated tasks from one pass that is given the current tick. Registering stores
 * an entry under a rising id; the pass walks the entries by id, drops those whose owner node is
 * gone, calls those that are due and erases the ones that have used up their runs.
 */
#include "core/scheduler.h"

#include <map>
#include <memory>
#include <optional>

#include "base/game_state.h"
#include "host/bridge/clock.h"
#include "host/bridge/nodes.h"

namespace {

struct ScheduleEntry {
    double beginTick = 0;
    int64_t times = 0;
    ScheduleTask func;
    double gapTick = 0;
    // Empty until the first run, so the gap holds back repeats but not the first call.
    std::optional<int64_t> lastActiveTick;
    std::optional<NodeId> owner;

    bool isDue(int64_t tick) const {
        // The start tick itself is still too early: registered at 1000 with a delay of 500, a task
        // first runs at 1501 or later.
        if (beginTick >= static_cast<double>(tick))
            return false;
        return !lastActiveTick || static_cast<double>(tick - *lastActiveTick) >= gapTick;
    }
};

struct Scheduler {
    std::map<ScheduleId, std::shared_ptr<ScheduleEntry>> scheduleArray_schedules;
    int64_t scheduleVar_currentIndex = 1;
};

GameState<Scheduler> scheduler;

ScheduleId add(std::optional<NodeId> owner, double delay, int times, ScheduleTask func, double gapTick) {
    const ScheduleId id{scheduler->scheduleVar_currentIndex++};
    scheduler->scheduleArray_schedules[id] = std::make_shared<ScheduleEntry>(ScheduleEntry{
        .beginTick = static_cast<double>(CQZUtilGetSysTick()) + delay,
        .times = times,
        .func = std::move(func),
        .gapTick = gapTick,
        .owner = owner,
    });
    return id;
}

/// Gives the entry its turn; false when it is finished.
bool takeTurn(ScheduleEntry& entry, int64_t tick) {
    if (entry.owner && !CQZSpriteExists(*entry.owner))
        return false;
    if (!entry.isDue(tick))
        return true;
    entry.func(tick);
    entry.lastActiveTick = tick;
    // Only reaching exactly 0 ends the entry: 3 gives three runs, while 0 or -1 steps down past it
    // and goes on.
    return --entry.times != 0;
}

} // namespace

ScheduleId QZScheduleRegister(double beginCountDown, int times, ScheduleTask func, double gapTick) {
    return add(std::nullopt, beginCountDown, times, std::move(func), gapTick);
}

ScheduleId QZScheduleRegister(NodeId owner, double beginCountDown, int times, ScheduleTask func, double gapTick) {
    return add(owner, beginCountDown, times, std::move(func), gapTick);
}

void QZScheduleDelete(ScheduleId index) {
    scheduler->scheduleArray_schedules.erase(index);
}

void QZScheduleLoop(int64_t sysTick) {
    auto& entries = scheduler->scheduleArray_schedules;
    // Entries added by a task get this id or a higher one and wait for the next pass, so a task
    // that registers itself again cannot keep this loop going.
    const ScheduleId firstAddedInPass{scheduler->scheduleVar_currentIndex};
    auto next = entries.begin();
    while (next != entries.end() && next->first < firstAddedInPass) {
        // A task may delete any entry, its own too: hold this one, and find the next one afresh.
        const auto [id, entry] = *next;
        if (!takeTurn(*entry, sysTick))
            entries.erase(id);
        next = entries.upper_bound(id);
    }
}
