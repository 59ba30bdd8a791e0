/*
 * Runs the timed activity battles between the stage list, the server and the result screen. A
 * query's reply becomes the sorted group list, from which tries and passed states are read. A
 * start reply takes a snapshot of the player and enters the battle; the result reply takes a
 * second one and hands both to the reward screen. A sweep skips the battle but fills the same
 * reward data. These steps share activity_dungeons, so select_group and select_activity must be
 * set before the calls that read them.
 */
#include "activities/dungeons.h"

#include <algorithm>
#include <map>
#include <utility>

#include "activities/timing_screen.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/battle.h"
#include "campaign/campaign.h"
#include "core/player.h"
#include "data/goods.h"
#include "host/bridge/clock.h"
#include "ui/buttons.h"
#include "ui/hooks.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<DungeonData> activity_dungeons;

namespace {

using namespace activity_func;

void query_activity_info_sc(const ActivityDungeonsReply& reply) {
    // The list is replaced before the callback runs, so the callback reads the new groups. It is
    // called through a copy, since it may itself ask again and overwrite the stored one while it
    // runs.
    activity_dungeons->activity_group_list = groupsOf(reply, QZGetGlobalCharLv());
    if (const auto then = activity_dungeons->query_activity_info_callback)
        then();
}

void enter_activity_sc() {
    // The snapshot comes before the battle, so that get_reward_sc can set the player's earlier
    // state beside the later one.
    activity_dungeons->old_info = snapshotPlayer();
    QZBatEnter(BattleModule::activity, activity_dungeons->select_activity);
}

void get_reward_sc(const ActivityStageResultReply& reply) {
    DungeonData& data = *activity_dungeons;
    // The flag drops first: from here on a refusal of some other request must not make
    // leaveRefusedResult quit the stage.
    data.awaitsResult = false;
    data.new_info = snapshotPlayer();
    instance_func::init_reward_data({.friend_id = reply.friendid,
                                     .friend_name = reply.friendname,
                                     .friend_spot = reply.friendspot,
                                     .card_sid = reply.friendtemplateid,
                                     .card_lv = reply.friendmailcardlevel,
                                     .is_friend = reply.isfriend,
                                     .battle_result = reply.battleres,
                                     .total_exp = reply.total_exp,
                                     .total_gold = reply.total_gold,
                                     .total_card = rewardEntriesOf(reply.total_card),
                                     .scene = ResultScene::activity,
                                     .old_info = data.old_info,
                                     .new_info = data.new_info,
                                     .star = -1,
                                     .is_fast = 0});
    queueResultScreen();
}

/// Without a result the battle has nothing more to show: the stage is left for its list, as after a defeat.
void leaveRefusedResult() {
    // Refusals of other requests can arrive here too. The exchange lets one pass only while a
    // result is awaited, and clears the flag so that a second refusal does not leave the stage
    // twice.
    if (!std::exchange(activity_dungeons->awaitsResult, false))
        return;
    activity_pro::quit_activity_cs();
    QZEnterSubTimingActivity();
}

void auto_activity_sc(const ActivitySweepReply& reply) {
    DungeonData& data = *activity_dungeons;
    const std::vector<Goods> rewards = sweepRewardsOf(reply);
    data.new_info = snapshotPlayer();
    instance_func::init_reward_data({.friend_id = -2,
                                     .friend_spot = -1,
                                     .card_sid = -1,
                                     .card_lv = -1,
                                     .is_friend = -1,
                                     .battle_result = -1,
                                     .total_exp = reply.total_exp,
                                     .total_gold = reply.total_gold,
                                     .total_card = rewardEntriesOf(reply.total_card),
                                     .scene = ResultScene::activity,
                                     .old_info = data.old_info,
                                     .new_info = data.new_info,
                                     .star = -1,
                                     .is_fast = 0});
    if (instance_func::is_level_up()) {
        // The level-up animation comes first and the goods box waits in its callback. The lambda
        // holds its own copy of the goods, as it may run after this handler has returned.
        resultState->instance_rewards_lvup_callBack = [rewards] { QZCreateGetItemMsgBox(rewards); };
        QZShowLvUpAnimation();
    } else {
        QZCreateGetItemMsgBox(rewards);
    }
    clear_groups_leftTimes(data.select_group);
    QZSetButtonGray(data.select_button, true);
}

bool laterGroup(const ActivityGroup& a, const ActivityGroup& b) {
    // True when a comes before b. Groups the player may enter (0) lead, then the lower intoLevel,
    // then the lower id: at level 30, groups with intoLevel 20 and 30 stand before one with 40.
    return std::tie(a.not_enough_lv, a.row.intoLevel, a.id) < std::tie(b.not_enough_lv, b.row.intoLevel, b.id);
}

} // namespace

void initDungeons() {
    onReply(query_activity_info_sc);
    onReply<ActivityStageStartReply>(enter_activity_sc, {.onRefused = [](const ActivityStageStartReply&) {
                                         activity_dungeons->old_info = snapshotPlayer();
                                     }});
    onReply<ActivityStageQuitReply>([] {});
    onReply(get_reward_sc);
    onReply(auto_activity_sc);
    toolkitHooks->refusalListeners.push_back(leaveRefusedResult);
}

namespace activity_pro {

void query_activity_info_cs(std::function<void()> callback) {
    activity_dungeons->query_activity_info_callback = std::move(callback);
    request(ActivityDungeonsRequest{});
}

void enter_activity_cs(int stage, int friendId) {
    request(ActivityStageStartRequest{.activity_sub_id = stage, .friendid = friendId});
}

void get_reward_cs() {
    activity_dungeons->awaitsResult = request(ActivityStageResultRequest{});
}

void quit_activity_cs() {
    request(ActivityStageQuitRequest{});
}

} // namespace activity_pro

void QZSilenceQueryActivityInfo() {
    activity_pro::query_activity_info_cs([] {});
}

void QZActivitySaodang(int result) {
    if (result == 0) {
        create_activity_list_ui();
        return;
    }
    // Taken before the request goes out, so that what the sweep brings shows as the difference
    // between old_info and new_info.
    activity_dungeons->old_info = snapshotPlayer();
    request(ActivitySweepRequest{.activity_id = activity_dungeons->select_group});
}

int QZGetCardRewardType(int templateId) {
    // Both ranges include their ends: 10001 and 19999 are cards and 3001 is equipment, while 3000,
    // 10000 and 20000 fall through to item.
    if (templateId >= 10001 && templateId <= 19999)
        return rewardsType::card;
    if (templateId >= 3001 && templateId <= 3999)
        return rewardsType::equip;
    return rewardsType::item;
}

namespace activity_func {

void start_battle() {
    activity_pro::enter_activity_cs(activity_dungeons->select_activity, QZGetHelperId());
}

void show_result() {
    activity_pro::get_reward_cs();
}

const ActivityGroupRow* get_activity_group(int groupId) {
    return meskar_activity.activityinstancegroup.find(groupId);
}

std::optional<ActivityStage> get_activity_info(int stageId) {
    const ActivityDungeonRow* row = meskar_activity.activityinstance.find(stageId);
    if (!row)
        return std::nullopt;
    // The tries come from the chosen group, whichever group holds the stage, so select_group has
    // to be set first; a stage that the chosen group does not list gets 0.
    return ActivityStage{.row = *row, .id = stageId, .left_times = get_left_times(stageId)};
}

std::vector<ActivityStage> get_all_activitys(int groupId) {
    std::vector<ActivityStage> stages;
    if (const ActivityGroupRow* group = get_activity_group(groupId)) {
        for (const int stageId : group->instance) {
            if (auto stage = get_activity_info(stageId))
                stages.push_back(std::move(*stage));
        }
    }
    return stages;
}

ActivityGroup* selected_group() {
    // The pointer returned leads into this list, and holds only until the next query reply
    // replaces it.
    auto& groups = activity_dungeons->activity_group_list;
    const auto found = std::ranges::find(groups, activity_dungeons->select_group, &ActivityGroup::id);
    return found == groups.end() ? nullptr : &*found;
}

int get_left_times(int stageId) {
    const ActivityGroup* group = selected_group();
    if (!group)
        return 0;
    const auto found = std::ranges::find(group->times_list, stageId, &ProtActivityStage::activity_sub_id);
    return found == group->times_list.end() ? 0 : found->activity_left_times;
}

bool get_is_pass(int groupId) {
    const auto& groups = activity_dungeons->activity_group_list;
    const auto found = std::ranges::find(groups, groupId, &ActivityGroup::id);
    // Before the first reply the list is empty and each id counts as passed, so true does not show
    // that the group is listed.
    return found == groups.end() || found->isPass != 0;
}

// The tries are held twice, in the group's times_list and in the copies of activity_list, and both
// go down together: 3 becomes 2 in each. A stage missing from one is still lowered in the other.
void sub_pk_times() {
    DungeonData& data = *activity_dungeons;
    if (ActivityGroup* group = selected_group()) {
        const auto entry =
            std::ranges::find(group->times_list, data.select_activity, &ProtActivityStage::activity_sub_id);
        if (entry != group->times_list.end())
            --entry->activity_left_times;
    }
    const auto stage = std::ranges::find(data.activity_list, data.select_activity, &ActivityStage::id);
    if (stage != data.activity_list.end())
        --stage->left_times;
}

void clear_groups_leftTimes(int groupId) {
    auto& groups = activity_dungeons->activity_group_list;
    const auto found = std::ranges::find(groups, groupId, &ActivityGroup::id);
    if (found == groups.end())
        return;
    for (ProtActivityStage& stage : found->times_list)
        stage.activity_left_times = 0;
}

std::vector<ActivityGroup> groupsOf(const ActivityDungeonsReply& reply, int level) {
    std::vector<ActivityGroup> groups;
    for (const ProtActivityGroup& record : reply.activity_list) {
        const ActivityGroupRow* row = get_activity_group(record.activity_id);
        // With visibleLevel 20 and intoLevel 30, a player of level 19 gets no entry, level 25 one
        // with not_enough_lv 1, and level 30 one with 0.
        if (!row || level < row->visibleLevel)
            continue;
        groups.push_back({.row = *row,
                          .id = record.activity_id,
                          .start_time = record.activity_start_time,
                          .end_time = record.activity_end_time,
                          .isPass = record.activity_ispass,
                          .times_list = record.activity_sub_list,
                          .not_enough_lv = level < row->intoLevel ? 1 : 0});
    }
    std::ranges::stable_sort(groups, laterGroup);
    return groups;
}

std::vector<Goods> sweepRewardsOf(const ActivitySweepReply& reply) {
    std::vector<Goods> rewards{{.type = rewardsType::playerExp, .count = reply.total_exp},
                               {.type = rewardsType::money, .count = reply.total_gold}};
    // The map joins repeated ids and orders them: "10001_3005_10001" gives equipment 3005 once,
    // then card 10001 twice. A piece that yields no number is passed over.
    std::map<int, int64_t> counts;
    for (const std::string_view piece : splitText(reply.total_card, '_')) {
        if (const std::optional<int> id = parseInt(piece))
            ++counts[*id];
    }
    for (const auto& [id, count] : counts)
        rewards.push_back({.type = QZGetCardRewardType(id), .id = id, .count = count});
    return rewards;
}

} // namespace activity_func

int64_t QZGetNextActivityStartTime() {
    const int64_t now = CQZUtilGetServerTime();
    std::optional<int64_t> earliest;
    for (const ActivityGroup& group : activity_dungeons->activity_group_list) {
        // A group starting exactly now no longer lies ahead, so a found wait is at least 1 and
        // cannot be mistaken for -1. With now 1000 and starts 900, 1300 and 1200, the answer is
        // 200.
        if (group.start_time > now && (!earliest || group.start_time < *earliest))
            earliest = group.start_time;
    }
    return earliest ? *earliest - now : -1;
}
