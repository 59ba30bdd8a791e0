/*
 * Measures the player against the open tasks, reports their progress and pays a drop for a
 * finished one. What is open follows from the claimed ids alone, through openTasks; updateTasks
 * then stores the best progress, from which both the list and the claims work. Level-ups and game
 * events lead to a new measurement only while the client watches, which a list request starts and
 * a login ends.
 */
#include <algorithm>
#include <set>

#include "data/tables/cardlv.h"
#include "data/tables/task.h"
#include "protocol/messages/task.h"
#include "server/campaign/progress.h"
#include "server/features.h"
#include "server/hub/rewards.h"
#include "server/model/figures.h"

namespace server {
namespace {

struct TaskSave {
    static constexpr std::string_view sectionName = "tasks";

    /// The best progress of each active task, up to its goal.
    std::map<int, int> active;
    // Must keep old ids too: a task missing here would open again and close its followers.
    std::set<int> claimed;
    /// Whether the client has asked for the tasks since it logged in, and so wants to hear of changes.
    bool watched = false;
    FIELDS(active, claimed, watched)
};

int stagesCleared(const Player& player) {
    const CampaignSave& campaign = player.read<CampaignSave>();
    return static_cast<int>(std::ranges::count_if(
        meskar_instance.instance, [&](const StageRow& stage) { return campaign.hasPassedStage(stage.id); }));
}

int highestCardLevel(const Player& player) {
    int highest = 0;
    for (const auto& [id, card] : player.cards())
        highest = std::max(highest, card.level);
    return highest;
}

int differentHeroes(const Player& player) {
    // Cards of different templates can belong to one hero, and the set counts that hero once.
    std::set<int> owned;
    for (const auto& [id, card] : player.cards())
        owned.insert(meskar_cardlv.cardextend.at(card.templateId).card);
    return static_cast<int>(owned.size());
}

int measure(const Player& player, TaskGoal goal) {
    switch (goal) {
    case TaskGoal::PlayerLevel:
        return player.level();
    case TaskGoal::StagesCleared:
        return stagesCleared(player);
    case TaskGoal::HighestCardLevel:
        return highestCardLevel(player);
    case TaskGoal::DifferentHeroes:
        return differentHeroes(player);
    case TaskGoal::BattlePower:
        return teamPower(player);
    }
    return 0;
}

/// The tasks that have not been claimed and follow no task that has not.
std::set<int> openTasks(const std::set<int>& claimed) {
    std::set<int> open;
    for (const TaskRow& task : meskar_task.task) {
        if (!claimed.contains(task.id))
            open.insert(task.id);
    }
    // Needs a pass of its own: a follower may stand before or after its predecessor in the table,
    // and a later insert would undo an erase. In an unclaimed chain A, B, C only A stays open;
    // once A is claimed, B opens and C still waits.
    for (const TaskRow& task : meskar_task.task) {
        if (claimed.contains(task.id))
            continue;
        for (const int follower : task.branchTasks)
            open.erase(follower);
    }
    return open;
}

TaskStatusPush statusOf(int taskId, int progress) {
    return {.taskId = taskId, .taskTgtCntCalc = progress, .taskStat = taskRule(taskId).isFinished(progress) ? 1 : 0};
}

/// Measures the open tasks anew, and pushes those that are new or have moved.
void updateTasks(Context& context) {
    TaskSave& save = context.player.section<TaskSave>();
    for (const int taskId : openTasks(save.claimed)) {
        const TaskRow& task = taskRule(taskId);
        // Capped at the goal, so a finished task causes no more pushes.
        const int progress = std::min(measure(context.player, task.taskType), task.targetCount);
        // A new task starts at -1, so that even a progress of 0 counts as a move and is stored and
        // pushed.
        int& best = save.active.try_emplace(taskId, -1).first->second;
        // Progress never falls: a team that has become weaker keeps the best it reached.
        if (progress <= best)
            continue;
        best = progress;
        if (save.watched)
            context.push(statusOf(taskId, progress));
    }
}

void updateWatchedTasks(Context& context) {
    if (context.player.read<TaskSave>().watched)
        updateTasks(context);
}

void stopWatching(Context& context) {
    context.player.section<TaskSave>().watched = false;
}

std::vector<TaskStatusPush> listTasks(Context& context, const TaskListRequest&) {
    // Watching is off while the tasks are measured, or each change would be pushed as well as
    // listed in the reply.
    stopWatching(context);
    updateTasks(context);
    TaskSave& save = context.player.section<TaskSave>();
    save.watched = true;
    std::vector<TaskStatusPush> tasks;
    for (const auto& [taskId, progress] : save.active)
        tasks.push_back(statusOf(taskId, progress));
    return tasks;
}

TaskRewardReply claimTask(Context& context, const TaskRewardRequest& request) {
    TaskSave& save = context.player.section<TaskSave>();
    const TaskRow& task = taskRule(request.taskId);
    const auto active = save.active.find(request.taskId);
    // Judged by the stored best and not by a new measurement, so a finished task stays claimable
    // when the figure drops.
    require(active != save.active.end() && task.isFinished(active->second), errcode::TaskEx_NoThisTask);
    save.active.erase(active);
    // Must come before updateTasks, which opens the followers from this set and pushes them to a
    // watching client.
    save.claimed.insert(task.id);
    claimDrop(context, task.dropID);
    updateTasks(context);
    return {.taskId = task.id, .result = 0};
}

/// A long-time player has claimed all but the latest finished task of each chain.
void claimOldTasks(Context& context, StartingSave start) {
    if (!isSeasoned(start))
        return;
    const auto isFinished = [&](int taskId) {
        return taskRule(taskId).isFinished(measure(context.player, taskRule(taskId).taskType));
    };
    for (const TaskRow& task : meskar_task.task) {
        // Measures the followers, not the task itself. With goals of level 10, 20 and 30 and a
        // player at 25, the first is claimed because the second is finished, and the second is
        // left to claim.
        if (std::ranges::any_of(task.branchTasks, isFinished))
            context.player.section<TaskSave>().claimed.insert(task.id);
    }
}

} // namespace

void addTaskRules(Rules& rules) {
    rules.on(listTasks);
    rules.on(claimTask);
    rules.onLogin(stopWatching);
    rules.onLevelUp(updateWatchedTasks);
    rules.onEvent([](Context& context, const GameEvent&) { updateWatchedTasks(context); });
    rules.onStartingSave(claimOldTasks);
}

} // namespace server
