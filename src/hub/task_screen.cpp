/*
 * Builds task rows and runs the task screen on top of the shared reward list. Opening clears the
 * badge, fills the list from the task catalogue, and subscribes to the signals for added and
 * removed tasks, so that later changes reach the list row by row. The screen's root is kept as
 * well, as the test for whether a task may still be added.
 */
#include "base/format.h"
#include "base/game_state.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/tables/resconf/task.h"
#include "data/tables/task.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/main_menu.h"
#include "hub/reward_list.h"
#include "hub/reward_screens.h"
#include "hub/tasks.h"
#include "model/menu/red_dots.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/shared_pictures.h"

namespace {

constexpr LabelOptions titlePlace{.at = {128, 92}, .anchor = Anchor::left};
constexpr LabelOptions descPlace{.at = {128, 55}, .anchor = Anchor::left};
constexpr LabelOptions progressPlace{.at = {128, 26}, .anchor = Anchor::left};
constexpr int titleStyle = 33;
constexpr int descStyle = 32;
constexpr int underWayStyle = 48;
constexpr int finishedStyle = 38;

TaskLook lookOf(int taskId) {
    const TaskLook* look = meskar_resconf::task.find(taskId);
    // A task without a look of its own gets a stock icon and default texts, so a row can still be
    // built.
    return look ? *look : TaskLook{.icon = "/icon/head/AH021.png"};
}

} // namespace

RewardList::Row createTaskRow(int taskId) {
    const TaskRow& task = taskRule(taskId);
    const TaskLook look = lookOf(taskId);
    // Read once for the text style and the stamp. Both stay as built until the row is replaced.
    const bool finished = isTaskFinished(taskId);

    const NodeId row = _uiCreateRow([taskId] { QZCommitTask(taskId); }, public_pic::push_cell);
    // Tasks with their own icon show a picture from the resource path; the others show the first
    // goods of their drop.
    if (task.rewardType == TaskRewardKind::OwnIcon)
        addRewardPicture(row, QZGetResConfPrePath() + look.icon);
    else
        addRewardIcon(row, task.dropID);
    _uiCreateQZLabelTTF(row, look.targetDesc, titleStyle, titlePlace);
    _uiCreateQZLabelTTF(row, look.desc, descStyle, descPlace);
    _uiCreateQZLabelTTF(row, NSLocalizedString("进度:") + formatText("%d/%d", taskProgress(taskId), task.targetCount),
                        finished ? finishedStyle : underWayStyle, progressPlace);
    addRewardStamp(row, finished ? public_pic::can_receive : public_pic::underway);
    return {.id = taskId, .node = row, .kind = RowKind::task};
}

namespace {

void offerToTutorial(const RewardList::Row& row) {
    QZGuideRegTargetWithObjId(row.node, {GuidePrefix::task, row.id});
}

GameState<NodeId> taskObject;

void removeTaskRow(int taskId) {
    // A task without a row yields no position, and QZDelTask then does nothing.
    QZDelTask(QZGetTaskIndexById(taskId, RowKind::task));
}

/// Fills the box with the active tasks, finished ones first.
void QZClickTaskReward(NodeId box) {
    std::vector<RewardList::Row> rows;
    for (const TaskCatalogRow& task : QZGetTaskByCatalog(1))
        rows.push_back(QZCreateTypeButton(task.taskId, RowKind::task, {}));
    // The list gets a copy, because the rows are needed again below.
    taskButton->show(box, rows);
    for (const RewardList::Row& row : rows)
        offerToTutorial(row);
}

void clearBadge() {
    QZResetNoticeState(QZgameFunctionType::openTask, RedDot::none);
}

} // namespace

void QZCreateTaskUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::task);
    if (!root)
        return;
    *taskObject = root;
    clearBadge();
    // Cleared again when the root goes, so that a badge raised while the screen was open does not
    // remain.
    CQZsetNodeDestructor(root, clearBadge);
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/rewujiangli.png"}, .onBack = QZCreateMenuScene});
    QZClickTaskReward(frame.box);
    // Subscribed only after the list is filled, since an added row needs the view. The lambda is
    // there because a signal passes just the id, and a default argument does not carry over to a
    // function pointer.
    taskSignals->added.subscribe(root, [](int taskId) { QZAddTask(taskId); });
    taskSignals->removed.subscribe(root, removeTaskRow);
}

void QZAddTask(int id, RowKind kind) {
    // The reward list is shared, so without this check a new task could land among the VIP or
    // recharge rows.
    if (!CQZSpriteExists(*taskObject))
        return;
    const RewardList::Row row = QZCreateTypeButton(id, kind, {});
    // Other kinds count as finished here, which in the test below lets them go under the last row
    // of their kind.
    const bool finished = kind != RowKind::task || isTaskFinished(id);
    taskButton->insertBelowLast(row, [&](const RewardList::Row& other) {
        // With two finished tasks above an unfinished one, a new finished task goes to place 2 and
        // a new unfinished one to place 3. If no task is finished yet, a finished one finds no
        // match and goes first.
        return other.kind == kind && (!finished || other.kind != RowKind::task || isTaskFinished(other.id));
    });
    if (kind == RowKind::task)
        offerToTutorial(row);
}
