/*
 * Keeps the points of the daily tasks and the state of the reward boxes. The sheet's rows are read
 * into the shared model on first use; the reply to a query then goes through eInit, which sets box
 * states, task counts and the red dot, before the screen is opened or queued. A claim's reply only
 * emits the box's id: the drawn screen marks the box claimed, and the red dot is worked out again
 * after that.
 */
#include "activities/liveness.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/unlock_gate.h"
#include "data/tables/activitylive.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/activity_live.h"
#include "shop/shop.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<LivenessModel> activityRewardLogicNo;

namespace {

constexpr int livenessFeature = QZgameFunctionType::openActivityReward;

void buildFromSheet() {
    LivenessModel& model = *activityRewardLogicNo;
    model.rewardList.clear();
    model.activityList.clear();
    model.allSchedule = 0;
    for (const LivenessRewardRow& row : meskar_activitylive.reward)
        model.rewardList.push_back(
            {.id = row.id, .live = row.live, .dropid = row.dropid, .dropData = QZGetDropDataDB(row.dropid)});
    // pointsToNextBox stops at the first box above the total, and the screen places boxes by
    // index, so both need rising totals.
    std::ranges::stable_sort(model.rewardList, {}, &LiveBox::live);
    for (const LivenessTaskRow& row : meskar_activitylive.activity) {
        model.activityList.push_back(
            {.id = row.id, .needCount = row.count, .live = row.live, .taskid = row.taskid, .func = row.functionId});
        model.allSchedule += row.live;
    }
}

/// The model, with its sheet's rows read on first use: the tables may still be loading while the game starts.
LivenessModel& filledModel() {
    LivenessModel& model = *activityRewardLogicNo;
    if (model.rewardList.empty() && model.activityList.empty())
        buildFromSheet();
    return model;
}

bool isOpenTask(const LiveTask& task) {
    return task.func == 0 || QZGetFunctionOpenState(task.func);
}

void rGetActivityAwardInfo(const LivenessReply& reply) {
    if (reply.isOpen == 0)
        return;
    activityRewardLogicFunc::eInit(reply.totalLive, reply.rewardList, reply.activityList);
    // The login's reply goes through the popup queue; any other opens the screen at once. The
    // exchange uses the flag up.
    if (std::exchange(activityRewardLogicNo->isLogin, false))
        openYouLayerForDeque(UIdequetypeTable::activityReward, activityRewardFunc::enterScene);
    else
        activityRewardFunc::enterScene();
}

} // namespace

void initLiveness() {
    onReply(rGetActivityAwardInfo);
    onReply([](const LivenessClaimReply& reply) { activityRewardLogicFunc::resetState(reply.rewardId); });
    QZProtRegHandler<LivenessClaimablePush>([](const LivenessClaimablePush&) {});
}

void activity_pro::sGetActivityAwardInfo(bool isLogin) {
    activityRewardLogicNo->isLogin = isLogin;
    request(LivenessRequest{});
}

namespace activityRewardLogicFunc {

void eInit(int nowSchedule, std::string_view claimed, std::string_view counts) {
    LivenessModel& model = filledModel();
    model.nowSchedule = nowSchedule;
    const std::vector<std::string_view> claimedIds = splitText(claimed, '_');
    for (LiveBox& box : model.rewardList) {
        const std::string id = std::to_string(box.id);
        // Whole pieces are compared, so "1_12" claims boxes 1 and 12 but not 2. Claimed is tested
        // first, because the total may have reached a claimed box as well.
        if (std::ranges::find(claimedIds, std::string_view(id)) != claimedIds.end())
            box.state = LiveBoxState::claimed;
        else
            box.state = nowSchedule >= box.live ? LiveBoxState::claimable : LiveBoxState::notReached;
    }
    for (LiveTask& task : model.activityList) {
        task.nowCount = 0;
        task.done = false;
    }
    for (const std::vector<int>& record : splitIntRecords(counts, 2)) {
        const auto task = std::ranges::find(model.activityList, record[0], &LiveTask::id);
        if (task == model.activityList.end())
            continue;
        // With needCount 5, the record "7_10" gives task 7 a count of 5 and marks it done.
        task->nowCount = std::min(record[1], task->needCount);
        task->done = task->nowCount >= task->needCount;
    }
    // Open unfinished tasks come first, then open finished ones, then those whose feature is still
    // locked, done or not.
    std::ranges::stable_sort(model.activityList, {},
                             [](const LiveTask& task) { return std::pair(!isOpenTask(task), task.done); });
    noticeFlag();
}

void resetState(int id) {
    // The emit must precede noticeFlag: showClaimed sets the box to claimed during it, and the
    // other order would keep the red dot lit for a box just claimed.
    filledModel().boxClaimed.emit(id);
    noticeFlag();
}

void noticeFlag() {
    const auto& boxes = filledModel().rewardList;
    const bool waiting =
        std::ranges::any_of(boxes, [](const LiveBox& box) { return box.state == LiveBoxState::claimable; });
    QZResetNoticeState(livenessFeature, waiting ? RedDot::isNew : RedDot::none);
}

int pointsToNextBox() {
    const LivenessModel& model = filledModel();
    for (const LiveBox& box : model.rewardList) {
        // Boxes at 30, 60 and 90 with a total of 30 leave 30 to go, as a box at exactly the total
        // is reached. The subtraction runs in 64 bits, so it cannot overflow before the clamp.
        if (box.live > model.nowSchedule)
            return clampToInt(int64_t{box.live} - model.nowSchedule);
    }
    return 0;
}

} // namespace activityRewardLogicFunc

void _meskar_activityRewardFunc_func_touch_back() {
    QZEnterWonderfulActivity();
}

// Keys 1 and 6 leave room for one number and key 3 for two, which the caller fills in. An unlisted
// key, such as 2, gives an empty string.
std::string actityRewardString(int key) {
    switch (key) {
    case 1:
        return NSLocalizedString("领取下个奖励还需活跃度%d");
    case 3:
        return NSLocalizedString("进度：%d/%d");
    case 4:
        return NSLocalizedString("刷新一次消耗");
    case 5:
        return NSLocalizedString("积分 ");
    case 6:
        return NSLocalizedString("当前积分：%d");
    default:
        return "";
    }
}
