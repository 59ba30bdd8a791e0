/*
 * Keeps the activity hub's rows and new marks, and hands each reply about the open activities to
 * whoever asked last. A query stores its continuation in activity_data, and the reply handler,
 * which initActivityHub must have registered, takes it out and runs it. At login the continuation
 * marks activities new; by default it fills the sorted rows and draws the hub. The marks live in
 * memory and in storage, and together with the shown list and the chip status they decide the menu
 * badge.
 */
#include "shop/activity_hub.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

#include "base/format.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/network.h"
#include "data/tables/activity.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "host/bridge/storage.h"
#include "host/bridge/system.h"
#include "model/activities/activity_slots.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/activity_instance.h"
#include "shop/recharge_rank.h"
#include "shop/recharge_rewards.h"
#include "shop/shop.h"
#include "shop/wheel_activities.h"
#include "ui/requests.h"

GameState<ActivityData> activity_data;
GameState<ActivityHubSlots> activityHubSlots;
GameState<ActivityScene> activity_id;

namespace {

using namespace QZgameFunctionType;

constexpr int chipCollectionActivity = 39;
constexpr std::string_view lastLoginDateKey = "todayServerTime";
constexpr std::string_view markKey = "ActivityId";

// One storage key per activity: id 42 gives "ActivityId42".
std::string markKeyOf(int id) {
    return fmt::format("{}{}", markKey, id);
}

/// The calendar date of a server time, as a text that changes with the date.
std::string dateText(int64_t seconds) {
    // The date is only ever compared for equality, so the login check sees a change of day and not
    // how many days passed.
    const LocalTime time = toLocalTime(seconds);
    return fmt::format("{:04}-{:02}-{:02}", time.year, time.month, time.day);
}

int sortKeyOf(int id) {
    return activity_func::get_wonderful_activity_bg(id).sort;
}

/// The chip collection's status of its list: -1 a prize waits, above 0 new chips.
int QZCollectionGetListStatus() {
    return activitySlots->QZCollectionGetListStatus();
}

void query_open_act_sc(const OpenActivitiesReply& reply) {
    // Taking the continuation out before running it lets it start a query of its own without
    // losing the new one. A reply that nobody waits for does nothing.
    const auto then = std::exchange(activity_data->pending, {});
    if (then)
        then(reply);
}

void openHub(const OpenActivitiesReply& reply) {
    activity_data->activity_wonderful_data = activity_func::hubRowsOf(reply);
    drawWonderfulActivityHub();
}

/// The login check: a timed activity is new on the first login of a day, and on later ones until the player opens it.
void QZWonderfulActivityLoginData(const OpenActivitiesReply& reply) {
    // The previous login's date is read here and overwritten only after the loop, so that every
    // record is compared with the same old date.
    const std::string last = CQZGetDefaultString(std::string(lastLoginDateKey));
    const std::string today = dateText(CQZUtilGetServerTime());
    for (const ProtOpenActivity& record : reply.activity_id_list) {
        // A start time of -1 means an activity without a set time, which is not announced as new.
        if (record.activity_start_time == -1 || !isHubActivity(record.activity_id))
            continue;
        const std::string stored = CQZGetDefaultString(markKeyOf(record.activity_id));
        // The stored text has three states: empty was never marked, "true" is marked but not
        // opened, "false" has been opened. On the same day "false" keeps the activity unmarked; on
        // another day even an opened one is marked again.
        if (today != last || stored.empty() || stored == "true")
            QZWonderfulActivityNewOpenNotice(record.activity_id);
    }
    CQZSetDefaultString(std::string(lastLoginDateKey), today);
}

void query_open_act_cs(std::function<void(const OpenActivitiesReply&)> callback) {
    // Stored before the request goes out, so that the reply finds it whenever it comes.
    activity_data->pending = std::move(callback);
    request(OpenActivitiesRequest{});
}

} // namespace

void initActivityHub() {
    onReply(query_open_act_sc);
}

void QZEnterActivity() {
    QZEnterWonderfulActivity();
}

void QZEnterWonderfulActivity(std::function<void(const OpenActivitiesReply&)> callback) {
    query_open_act_cs(callback ? std::move(callback) : openHub);
}

void QZEnterWonderfulActivityLogin() {
    query_open_act_cs(QZWonderfulActivityLoginData);
}

void QZWonderfulActivityNewOpenNotice(int id) {
    std::vector<int>& marks = activity_data->new_open_wonderful_act;
    // An id already marked changes neither storage nor badge. Keeping the list free of repeats is
    // also what lets the removal of a mark erase a single entry.
    if (std::ranges::find(marks, id) != marks.end())
        return;
    marks.push_back(id);
    CQZSetDefaultString(markKeyOf(id), "true");
    QZResetNoticeState(openActivity, RedDot::isNew);
}

std::vector<WonderfulActivity> activity_func::hubRowsOf(const OpenActivitiesReply& reply) {
    std::vector<WonderfulActivity> rows;
    for (const ProtOpenActivity& record : reply.activity_id_list) {
        if (isHubActivity(record.activity_id))
            rows.push_back({.id = record.activity_id,
                            .start_time = record.activity_start_time,
                            .end_time = record.activity_end_time,
                            .flag = record.reward_flag});
    }
    // Stable, so activities with equal sort keys keep the order of the reply.
    std::ranges::stable_sort(rows, {}, [](const WonderfulActivity& row) { return sortKeyOf(row.id); });
    return rows;
}

std::vector<WonderfulActivity> activity_func::shownRowsOf(const std::vector<WonderfulActivity>& rows, int64_t now) {
    std::vector<WonderfulActivity> shown;
    // Each row is a copy, so the validity text never gets into the stored rows.
    for (WonderfulActivity row : rows) {
        // The end itself counts as ended: a row ending at 1000 is shown at 999 and dropped at
        // 1000. An end of -1 never passes.
        if (row.end_time != -1 && row.end_time <= now)
            continue;
        row.limit_time = get_wonderful_time_limit(row.start_time, row.end_time, row.id);
        shown.push_back(std::move(row));
    }
    return shown;
}

bool activity_func::isMarkedNew(int id) {
    return std::ranges::find(activity_data->new_open_wonderful_act, id) != activity_data->new_open_wonderful_act.end();
}

void activity_func::wonderful_act_cancel_new_open_notice(int id) {
    std::vector<int>& marks = activity_data->new_open_wonderful_act;
    const auto found = std::ranges::find(marks, id);
    // An activity that was not marked leaves storage as it is.
    if (found == marks.end())
        return;
    marks.erase(found);
    CQZSetDefaultString(markKeyOf(id), "false");
}

void activity_func::reset_activity_notice_tips() {
    auto& shown = activity_data->activity_wonderful_list;
    if (!shown)
        return;
    const int chips = QZCollectionGetListStatus();
    if (chips == 0)
        QZResetNoticeState(openActivity, RedDot::none, 0, 0);
    // The chip collection's row is left out because its state comes from the chip status instead.
    const bool rewardWaits = std::ranges::any_of(
        *shown, [](const WonderfulActivity& row) { return row.id != chipCollectionActivity && row.flag == 1; });
    // A reward outranks a new mark: chips of 2 with another row's flag at 1 give the reward badge,
    // chips of 2 alone the new one.
    int flag = RedDot::none;
    if (rewardWaits || chips == -1)
        flag = RedDot::reward;
    else if (chips > 0 || !activity_data->new_open_wonderful_act.empty())
        flag = RedDot::isNew;
    QZResetNoticeState(openActivity, flag);
    shown->clear();
}

void activity_func::set_wonderful_act_is_finish(bool hasClaimable) {
    if (!activity_data->activity_wonderful_list)
        return;
    auto& shown = *activity_data->activity_wonderful_list;
    // Finds the row that was tapped last. Only the shown list changes, which the next badge
    // computation reads; the stored rows keep their flag.
    const auto row = std::ranges::find(shown, activity_data->select_wonderful_act, &WonderfulActivity::id);
    if (row != shown.end())
        row->flag = hasClaimable ? 1 : 0;
}

// Ids without a case do nothing, so an activity added to the hub needs one here before its row
// opens anything.
void activity_func::enterIndex(int id, const WonderfulActivity& info) {
    switch (id) {
    case 37:
        QZgameOpenOneFunction(loginReward);
        break;
    case 38:
        QZgameOpenOneFunction(openActivityReward);
        break;
    case 42:
        activityHubSlots->QZTreasureCreateUI();
        break;
    case 50:
        activityHubSlots->QZMDayMainUICreate();
        break;
    case 44:
        activityHubSlots->enterWorldCup();
        break;
    case 40:
        QZLotteryNetFunc::sEnterRecharge();
        break;
    case 41:
        QZLotteryNetFunc::sLoadOnline();
        break;
    case 47:
        QZRequestRechargeRankInfo();
        break;
    case 45:
        RechargeGiftLogicFunc::sEnter();
        break;
    case 46:
        RechargeEverydayLogicFunc::sEnter();
        break;
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 39:
    case 43:
    case 49:
        // These ids share one slot, which tells them apart by the id and also gets the row's
        // reward flag.
        activitySlots->openActivity(id, info.flag);
        break;
    default:
        break;
    }
}
