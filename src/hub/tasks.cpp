/*
 * Keeps the progress of the active tasks in one map by id, which server pushes fill and successful
 * claims shrink. Changes that the server brings are announced through `taskSignals`, while
 * forgetTask and the clearing of the cache are silent. No finished flag is stored: isTaskFinished
 * tests the stored progress against the task's table row each time. Pushes and replies reach the
 * map only once initTasks has registered the handlers.
 */
#include "hub/tasks.h"

#include <algorithm>
#include <map>

#include "base/game_state.h"
#include "core/feature_ids.h"
#include "core/network.h"
#include "data/tables/task.h"
#include "hub/recharge_rewards.h"
#include "hub/vip_rewards.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/task.h"
#include "protocol/messages/vip.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<TaskSignals> taskSignals;

namespace {

constexpr int statIgnored = -1;
constexpr int statRemoved = -2;

struct Tasks {
    /// The progress of each active task, by id.
    std::map<int, int> taskInfo;
};

GameState<Tasks> tasks;

// Emits only when an entry was really erased, so a second removal of an id, or one after
// forgetTask, is silent.
void removeTask(int taskId) {
    if (tasks->taskInfo.erase(taskId) > 0)
        taskSignals->removed.emit(taskId);
}

void QZAcceptTask(const TaskStatusPush& push) {
    if (push.taskStat == statIgnored)
        return;
    if (push.taskStat == statRemoved) {
        removeTask(push.taskId);
        return;
    }
    // `second` is true only for a new key, so a push for a known task overwrites its progress
    // without another `added`. The store must come before isTaskFinished, which reads the progress
    // back from the map.
    const bool isNew = tasks->taskInfo.insert_or_assign(push.taskId, push.taskTgtCntCalc).second;
    if (isNew)
        taskSignals->added.emit(push.taskId);
    if (isTaskFinished(push.taskId))
        QZResetNoticeState(QZgameFunctionType::openTask, RedDot::isNew);
}

void QZCommitResult(const TaskRewardReply& reply) {
    if (reply.result != 0)
        return;
    if (const TaskRow& task = taskRule(reply.taskId); task.showsRewardBox())
        QZCreateGetItemMsgBox(task.dropID);
    removeTask(reply.taskId);
}

} // namespace

void initTasks() {
    QZProtRegHandler(QZAcceptTask);
    onReply(QZCommitResult);
    initVipRewards();
    initRechargeRewards();
}

void QZRequestTaskInfo() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(TaskListRequest{});
    QZNetSendProt(RechargeTiersRequest{});
    QZNetSendProt(VipRewardsRequest{});
}

void QZClearTaskCache() {
    tasks->taskInfo.clear();
    clearVipRewards();
    clearRechargeRewards();
}

void forgetTask(int taskId) {
    tasks->taskInfo.erase(taskId);
}

int taskProgress(int taskId) {
    const auto found = tasks->taskInfo.find(taskId);
    return found == tasks->taskInfo.end() ? 0 : found->second;
}

bool isTaskFinished(int taskId) {
    return taskRule(taskId).isFinished(taskProgress(taskId));
}

std::vector<int> QZTaskSort() {
    std::vector<int> ids;
    for (const auto& [taskId, progress] : tasks->taskInfo)
        ids.push_back(taskId);
    // The map yields rising ids, and the stable partition keeps that order within each group: 3,
    // 5, 8 with only 8 finished becomes 8, 3, 5.
    std::stable_partition(ids.begin(), ids.end(), isTaskFinished);
    return ids;
}

std::vector<TaskCatalogRow> QZGetTaskByCatalog(int catalog) {
    constexpr int taskCatalog = 1;
    constexpr int rechargeCatalog = 2;
    std::vector<TaskCatalogRow> rows;
    if (catalog == taskCatalog) {
        for (const int taskId : QZTaskSort())
            rows.push_back({.taskId = taskId, .status = taskProgress(taskId), .targetType = 1});
    } else if (catalog == rechargeCatalog) {
        for (const RechargeReward& tier : rechargeRewards())
            rows.push_back({.taskId = tier.tier, .status = tier.status, .targetType = 3});
    }
    return rows;
}

void QZCommitTask(int taskId) {
    // A claimed task stays in the map until QZCommitResult hears of success.
    if (isTaskFinished(taskId))
        request(TaskRewardRequest{.taskId = taskId});
    else
        QZMsgBoxCreateWithString("任务进行中");
}
