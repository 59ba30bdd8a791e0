#pragma once

#include <vector>

#include "activities/dungeons.h"

// The activity tab of the campaign: the list of activity groups with their countdowns, and the stages of a group.

/// The tab's handler: opens the group list and asks for the groups. It always clears the tab's new badge.
void QZEnterTimingActivity();

/// Reopens the stage list of the chosen group, with no request.
void QZEnterSubTimingActivity();

namespace activity_func {
/// Draws the stage list of the chosen group in the open timing screen.
void create_activity_list_ui();
/// Whether the player's level opens the activity battles.
bool can_enter_timing_activity();
/// Whether a level is the one that opens them.
bool is_open_timing_activity(int level);
/// The lowest level from which a group can be entered, at most 100.
int get_min_inter_lv();
/// Whether a group may be swept: a passed progressive group with tries left.
bool get_is_can_saodang(int groupId);
/// The stages that a group's list shows: a progressive group that is not passed reveals them one by one.
std::vector<ActivityStage> get_show_activitys(int groupId);
} // namespace activity_func
