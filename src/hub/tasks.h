#pragma once

#include <functional>
#include <vector>

// The player's tasks, as the server pushes them.

/// Registers the handlers of tasks, VIP-card rewards and recharge rewards.
void initTasks();

/// Asks for the tasks, the recharge rewards and the VIP-card rewards.
void QZRequestTaskInfo();

/// Forgets those three lists.
void QZClearTaskCache();

/// Has the task screen told of each task that comes or goes.
void watchTasks(std::function<void(int taskId)> onAdded, std::function<void(int taskId)> onRemoved);

/// How far a task has come; 0 for one that is not active.
int taskProgress(int taskId);

/// Whether a task has reached its goal.
bool isTaskFinished(int taskId);

/// The active tasks: the finished ones first, each group by id.
std::vector<int> sortedTasks();

/// Claims a finished task; of any other, says that it is under way.
void QZCommitTask(int taskId);
