#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "data/tables/activity.h"
#include "host/bridge/types.h"
#include "model/player/snapshot.h"
#include "protocol/messages/activity_instance.h"
#include "ui/drops.h"

// The activity battles: groups of stages that the server opens at set times, each stage with its tries a day, and the
// sweep of a group that the player has passed.

/// A listed group: its sheet row, its window and the tries of its stages.
struct ActivityGroup {
    ActivityGroupRow row;
    int id = 0;
    int start_time = -1;
    int end_time = -1;
    int isPass = 0;
    std::vector<ProtActivityStage> times_list;
    int not_enough_lv = 0;
};

/// A stage as the stage list shows it.
struct ActivityStage {
    ActivityDungeonRow row;
    int id = 0;
    int left_times = 0;
};

struct DungeonData {
    /// The groups of the latest 701 that the player's level reveals, enterable ones first.
    std::vector<ActivityGroup> activity_group_list;
    /// The stages that the stage list shows.
    std::vector<ActivityStage> activity_list;
    int select_group = 0;
    NodeId select_button;
    int select_activity = 0;
    PlayerSnapshot old_info;
    PlayerSnapshot new_info;
    /// What the next 701 goes on to do: the last 700 wins.
    std::function<void()> query_activity_info_callback;
    /// A result has been asked for; its refusal comes as the general error.
    bool awaitsResult = false;
};

extern GameState<DungeonData> activity_dungeons;

/// Registers the replies.
void initDungeons();

namespace activity_pro {
/// Asks for the groups, and then runs `callback`.
void query_activity_info_cs(std::function<void()> callback);
/// Starts the battle of a stage, with an assist friend or -1.
void enter_activity_cs(int stage, int friendId);
/// Asks for the result of the battle just replayed.
void get_reward_cs();
/// Tells that the player has left the result.
void quit_activity_cs();
} // namespace activity_pro

/// The game start's query, which continues with nothing.
void QZSilenceQueryActivityInfo();

/// The sweep box's answer: 0 shows the stage list, any other sweeps the chosen group.
void QZActivitySaodang(int result);

/// The reward type of a goods template id.
int QZGetCardRewardType(int templateId);

namespace activity_func {
/// The formation's start: the battle of the chosen stage.
void start_battle();
/// The end of a replay: asks for the result.
void show_result();
/// The group with its sheet row; none without one.
const ActivityGroupRow* get_activity_group(int groupId);
/// The stage with its tries; none without a row.
std::optional<ActivityStage> get_activity_info(int stageId);
/// The stages of a group, in play order.
std::vector<ActivityStage> get_all_activitys(int groupId);
/// The tries left of a stage of the chosen group; 0 when it has none listed.
int get_left_times(int stageId);
/// Whether the group is passed; a group that is not listed counts as passed.
bool get_is_pass(int groupId);
/// One try fewer for the chosen stage, after a won battle.
void sub_pk_times();
/// No tries left in any stage of a group, after its sweep.
void clear_groups_leftTimes(int groupId);
/// The chosen group's listed record; none when it is not listed.
ActivityGroup* selected_group();
/// The groups of a 701 that a player of `level` sees, sorted.
std::vector<ActivityGroup> groupsOf(const ActivityDungeonsReply& reply, int level);
/// The goods of a sweep: exp, silver, and each template of `total_card` with its count.
std::vector<Goods> sweepRewardsOf(const ActivitySweepReply& reply);
} // namespace activity_func

/// Seconds from now to the earliest start of a listed group that lies ahead, or -1.
int64_t QZGetNextActivityStartTime();
