#pragma once

#include "data/sheet.h"

/// What the server counts towards a task's `targetCount`.
enum class TaskGoal { PlayerLevel = 1, StagesCleared = 2, HighestCardLevel = 3, DifferentHeroes = 4, BattlePower = 5 };

enum class TaskRewardKind { Drop = 1, OwnIcon = 2 };

struct TaskRow : SheetRow {
    std::string name;
    std::string desc;
    std::string targetDesc;
    int taskCatalog = 1;
    std::optional<int> timeLimit;
    TaskGoal taskType = TaskGoal::PlayerLevel;
    int target = 0;
    int targetCount = 0;
    int minLevel = 1;
    int maxLevel = 999;
    std::vector<int> branchTasks; ///< the tasks that follow this one
    TaskRewardKind rewardType = TaskRewardKind::Drop;
    int dropID = 0;
    int refresh = 0;
    FIELDS(name, desc, targetDesc, taskCatalog, timeLimit, taskType, target, targetCount, minLevel, maxLevel,
           branchTasks, rewardType, dropID, refresh)

    bool isFinished(int64_t progress) const { return progress >= targetCount; }
    /// Whether a claim is followed by the reward box.
    bool showsRewardBox() const { return rewardType == TaskRewardKind::Drop && dropID != 0; }
};

struct TaskTable {
    Sheet<TaskRow> task;
    FIELDS(task)
    void check() const;
};

extern const TaskTable& meskar_task;

/// The row of a task; an unknown id has no target and no drop.
const TaskRow& taskRule(int taskId);

/// A reward for inviting friends.
struct InviteRow : SheetRow {
    int number = 0; ///< friends who created a character
    int dropid = 0;
    FIELDS(number, dropid)
};

struct InviteTable {
    Sheet<InviteRow> invite;
    FIELDS(invite)
    void check() const;
};

extern const InviteTable& meskar_invite;

struct InviteTask {
    const InviteRow* row;
    bool done;
};

/// Every invite task, those that the server lists as not yet achieved first.
std::vector<InviteTask> inviteTasks(const std::vector<int>& unachievedIds);
