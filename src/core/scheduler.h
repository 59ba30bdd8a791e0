#pragma once

#include "host/bridge/types.h"

/// Names a scheduled task. Ids are never reused; `ScheduleId{}` names none.
enum class ScheduleId : int64_t {};

/// A `times` that never runs out.
inline constexpr int scheduleEndless = -1;

/// Timed work, called with the millisecond tick of the pass. Takes a callable with or without that parameter.
class ScheduleTask : public std::function<void(int64_t)> {
public:
    using std::function<void(int64_t)>::function;

    template <std::invocable F>
    ScheduleTask(F call) : function([call = std::move(call)](int64_t) mutable { call(); }) {}
};

/// Runs `func` on the first frame later than `beginCountDown` ms from now, and then at least `gapTick` ms apart,
/// `times` times in all (0 or less: until deleted). The entry survives screen changes and reconnects.
ScheduleId QZScheduleRegister(double beginCountDown, int times, ScheduleTask func, double gapTick = 0);

/// The same for work that belongs to a node: the entry dies with `owner` and never runs after it.
ScheduleId QZScheduleRegister(NodeId owner, double beginCountDown, int times, ScheduleTask func, double gapTick = 0);

/// Removes an entry, also from inside a task. An id that is not live removes nothing.
void QZScheduleDelete(ScheduleId index);

/// One pass over the entries, in the order of their registration.
void QZScheduleLoop(int64_t sysTick);
