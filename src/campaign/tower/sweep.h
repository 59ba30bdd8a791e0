#pragma once

#include "base/game_state.h"
#include "core/scheduler.h"
#include "protocol/messages/maze.h"

// The server keeps a sweep and its log. While the sweep screen is open, the client asks for each floor when it is due.

struct SweepData {
    int nextFloor = 0;
    /// The last floor to sweep.
    int maxFloor = 0;
    /// The server time at which `nextFloor` is due.
    int64_t time = 0;
    /// No step request is in flight.
    bool pveSaodangNetFlag = true;
    ScheduleId pveSaodangSchedule{};
};

extern GameState<SweepData> pveSaodangInfo;

/// Registers the sweep's message handlers and animation callbacks.
void initSweep();

/// Asks for a sweep; the answer opens the tower again, which then finds it running.
void requestSweepStart();

/// Asks to end the sweep.
void QZPveSaodangStop();

/// Steps the sweep on every frame from now on.
void beginSweepSteps();

/// After a reconnect, has a running sweep's screen built anew: only the server knows what became of a lost step.
void resumeSweep();

/// Whether the sweep is being stepped.
bool QZGetIsSaodanging();

/// Stops the stepping and hides the log's floor label.
void QZClearPveSaodangSchedule();
