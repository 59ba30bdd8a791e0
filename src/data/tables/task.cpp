/*
 * Defines the task and invite tables, checks their references, and serves single task rules and
 * the sorted invite list.
 */
#include "data/tables/task.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/resconf/task.h"

#include <algorithm>

DEFINE_TABLE(TaskTable, meskar_task);
DEFINE_TABLE(InviteTable, meskar_invite);

void TaskTable::check() const {
    checkColumn(task, "branchTasks", &TaskRow::branchTasks, task);
    checkColumn(task, "dropID", &TaskRow::dropID, DropDB);
    checkKeys(task, meskar_resconf::task);
}

const TaskRow& taskRule(int taskId) {
    // Static, so that the reference returned for an unknown id stays valid after the call.
    static const TaskRow unknown;
    const TaskRow* row = meskar_task.task.find(taskId);
    return row ? *row : unknown;
}

void InviteTable::check() const {
    checkColumn(invite, "dropid", &InviteRow::dropid, DropDB);
}

std::vector<InviteTask> inviteTasks(const std::vector<int>& unachievedIds) {
    std::vector<InviteTask> tasks;
    for (const InviteRow& row : meskar_invite.invite)
        tasks.push_back({&row, std::ranges::count(unachievedIds, row.id) == 0});
    // false sorts before true, and a stable sort keeps the table's order within each half: rows 1
    // to 4 with done flags 1, 0, 1, 0 come out as 2, 4, 1, 3.
    std::ranges::stable_sort(tasks, {}, &InviteTask::done);
    return tasks;
}
