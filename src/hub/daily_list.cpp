/*
 * Keeps the daily activities of the last reply in display order, and beside them a map of reward
 * flags from which the badge of the daily entry is worked out. sGetData() sends the query,
 * rGetData() stores its reply, and the waiting call then opens a screen that reads the entries
 * back through dailyActivities(). The badge is set in setFlag() alone.
 */
#include "hub/daily_list.h"

#include <algorithm>
#include <functional>
#include <map>

#include "base/game_state.h"
#include "core/feature_ids.h"
#include "hub/daily_list_screen.h"
#include "model/activities/hub_rows.h"
#include "model/menu/red_dots.h"
#include "ui/requests.h"

namespace {

struct DailyList {
    std::vector<ProtOpenActivity> list;
    /// The reward flags, by activity id.
    std::map<int, int> flagList;
    /// What the reply opens: that of the last query, whichever query the reply answers.
    std::function<void()> sEnterCall;
};

GameState<DailyList> DailyListNO;

int getSort(const ProtOpenActivity& entry) {
    return activity_func::get_wonderful_activity_bg(entry.activity_id).sort;
}

void rGetData(const DailyActivitiesReply& reply) {
    DailyListNO->list = reply.activity_id_list;
    // Stable, so activities with the same sort value keep the order of the reply.
    std::ranges::stable_sort(DailyListNO->list, {}, getSort);
    // Without this an activity that has left the list could keep its 1 and hold the badge up.
    DailyListNO->flagList.clear();
    for (const ProtOpenActivity& entry : reply.activity_id_list)
        DailyListNO->flagList[entry.activity_id] = entry.reward_flag;
}

} // namespace

void initDailyList() {
    onReply(rGetData);
}

const std::vector<ProtOpenActivity>& dailyActivities() {
    return DailyListNO->list;
}

void DailyListLogicFunc::sGetData(std::function<void()> call) {
    DailyListNO->sEnterCall = call ? std::move(call) : DailyListFunc::enter;
    request<DailyActivitiesReply>(DailyActivitiesRequest{}, [](const DailyActivitiesReply&) {
        // Runs a copy: a call that starts another query replaces sEnterCall while it is still
        // running.
        if (const std::function<void()> enter = DailyListNO->sEnterCall)
            enter();
    });
}

void DailyListLogicFunc::setFlag(int id, int state) {
    DailyListNO->flagList[id] = state;
    // With flags {3: 1, 7: 0}, setFlag(3, 0) leaves no 1 and the badge goes; were 7 at 1, it would
    // stay.
    const bool rewardWaits = std::ranges::any_of(DailyListNO->flagList, [](auto flag) { return flag.second == 1; });
    const int badge = rewardWaits ? RedDot::reward : RedDot::none;
    if (QZGetNoticeFlag(QZgameFunctionType::openDaily) != badge)
        QZResetNoticeState(QZgameFunctionType::openDaily, badge);
}
