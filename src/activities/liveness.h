#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/popup_queue.h"
#include "core/signal.h"
#include "ui/drops.h"

// The daily liveness: everyday tasks earn points, and three boxes on a bar open at fixed totals.

enum class LiveBoxState { notReached = 0, claimable = 1, claimed = 2 };

struct LiveBox {
    int id = 0;
    int live = 0;
    int dropid = 0;
    std::vector<Goods> dropData;
    LiveBoxState state = LiveBoxState::notReached;
};

struct LiveTask {
    int id = 0;
    int needCount = 0;
    int nowCount = 0;
    int live = 0;
    int taskid = 0;
    int func = 0;
    bool done = false;
};

struct LivenessModel {
    int nowSchedule = 0;
    int allSchedule = 0;
    std::vector<LiveBox> rewardList;
    std::vector<LiveTask> activityList;
    /// The queue's key while the queue opened the screen.
    PopupKey closeKey;
    /// Whether the query under way is the login's.
    bool isLogin = false;
    /// A box's claim came back, by the box's id: a drawn box of that id marks its entry claimed.
    Signal<int> boxClaimed;
};

extern GameState<LivenessModel> activityRewardLogicNo;

/// Registers the replies and builds the model from the sheet.
void initLiveness();

namespace activity_pro {
/// Feature 68, and the login's query, which queues the screen.
void sGetActivityAwardInfo(bool isLogin = false);
} // namespace activity_pro

namespace activityRewardLogicFunc {
/// Applies a query reply: the total, the claimed boxes "id_id..." and the task counts "id_count|...".
void eInit(int nowSchedule, std::string_view claimed, std::string_view counts);
/// A box's claim has come back.
void resetState(int id);
/// Red dot 68: a box can be claimed.
void noticeFlag();
/// The points still needed for the next box; 0 when every box is reached.
int pointsToNextBox();
} // namespace activityRewardLogicFunc

namespace activityRewardFunc {
/// Draws the screen; with a key, the queue opened it.
void enterScene(PopupKey closeKey = {});
/// Marks the drawn box of that id claimed, in the model too, and shows its reward; nothing without such a box.
void showClaimed(int id);
} // namespace activityRewardFunc

/// The back button of the milestone, welfare and recharge-reward screens: the activity hub.
void _meskar_activityRewardFunc_func_touch_back();

/// The activity texts of that key.
std::string actityRewardString(int key);
