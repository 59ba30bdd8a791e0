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

/// Forgets a task without a word to its screen, whose row has gone already.
void forgetTask(int taskId);

/// How far a task has come; 0 for one that is not active.
int taskProgress(int taskId);

/// Whether a task has reached its goal.
bool isTaskFinished(int taskId);

/// The active tasks: the finished ones first, each group by id.
std::vector<int> QZTaskSort();

/// A row of a reward list: a task with its progress, or a recharge tier with the diamonds recharged in all.
struct TaskCatalogRow {
    int taskId = 0;
    int status = 0;
    int targetType = 0; ///< 1 a task, 3 a recharge tier.

    bool operator==(const TaskCatalogRow&) const = default;
};

/// Catalog 1: the active tasks in task order; catalog 2: the recharge tiers by rising target; any other: none.
std::vector<TaskCatalogRow> QZGetTaskByCatalog(int catalog);

/// Claims a finished task; of any other, says that it is under way.
void QZCommitTask(int taskId);
