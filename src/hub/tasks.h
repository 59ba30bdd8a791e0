#pragma once

#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

// The player's tasks, as the server pushes them.

/// What the task screen hears of: each task that comes or goes, by its id.
struct TaskSignals {
    Signal<int> added;
    Signal<int> removed;
};

extern GameState<TaskSignals> taskSignals;

/// Registers the handlers of tasks, VIP-card rewards and recharge rewards.
void initTasks();

/// Asks for the tasks, the recharge rewards and the VIP-card rewards.
void QZRequestTaskInfo();

/// Forgets those three lists.
void QZClearTaskCache();

/// How far a task has come; 0 for one that is not active.
int taskProgress(int taskId);

/// Whether a task has reached its goal.
bool isTaskFinished(int taskId);

/// The active tasks: the finished ones first, each group by id.
std::vector<int> QZTaskSort();

/// Claims a finished task; of any other, says that it is under way.
void QZCommitTask(int taskId);
