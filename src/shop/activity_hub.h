#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "host/bridge/types.h"
#include "model/activities/hub_rows.h"

struct OpenActivitiesReply;

/// A row of the activity hub. A time of -1 is none; `flag` 1 says that a reward waits.
struct WonderfulActivity {
    int id = 0;
    int start_time = -1;
    int end_time = -1;
    int flag = 0;
    /// The validity text, in the shown list only.
    std::string limit_time;
};

/// The view that the activity scene shows.
enum class ActivityView {
    none,
    activity_wonderful,
    activity_group_list,
    activity_list,
    activity_group_buy,
    activity_inc_power,
    activity_level_up,
    activity_purple_card,
};

struct ActivityData {
    /// The rows of the latest 708 of the hub, sorted.
    std::vector<WonderfulActivity> activity_wonderful_data;
    /// The shown list; absent until the hub has been drawn in this run.
    std::optional<std::vector<WonderfulActivity>> activity_wonderful_list;
    /// The activities marked new, without repeats.
    std::vector<int> new_open_wonderful_act;
    int select_wonderful_act = 0;
    /// The view shown in the activity scene; the hub's back button reads it.
    ActivityView scene_type = ActivityView::none;
    /// What the next 708 goes on to do: the last 707 wins.
    std::function<void(const OpenActivitiesReply&)> pending;
};

extern GameState<ActivityData> activity_data;

/// The node ids of the one activity scene.
struct ActivityScene {
    NodeId scene;
    NodeId box;
    NodeId slider;
};

extern GameState<ActivityScene> activity_id;

/// Registers the 708 of the hub.
void initActivityHub();

/// Feature 8: the activity hub.
void QZEnterActivity();
/// Asks for the open activities, then runs `callback`, or opens the hub when none is given.
void QZEnterWonderfulActivity(std::function<void(const OpenActivitiesReply&)> callback = {});
/// The query of the game start, whose reply marks the activities that are new today.
void QZEnterWonderfulActivityLogin();

/// Marks an activity new, in memory and in storage, and sets badge 8.
void QZWonderfulActivityNewOpenNotice(int id);

namespace activity_func {
/// The scene's root, fresh and empty; reuses the one that is current.
NodeId enter();
/// Opens the screen of an activity of the hub.
void enterIndex(int id, const WonderfulActivity& info);
/// Removes an activity's new mark.
void wonderful_act_cancel_new_open_notice(int id);
/// The tab of the hub's frame, and of the points shop's: 1 the hub, any other the points shop.
void click_tab_Label(int tab);
/// Recomputes badge 8 from the shown list, the chip status and the marks.
void reset_activity_notice_tips();
/// Gives the opened row the claim state of a reward list that has changed.
void set_wonderful_act_is_finish(bool hasClaimable);
/// Whether an activity is marked new.
bool isMarkedNew(int id);
/// The hub rows of a 708, sorted by the display table.
std::vector<WonderfulActivity> hubRowsOf(const OpenActivitiesReply& reply);
/// The rows that have not ended, with their validity texts.
std::vector<WonderfulActivity> shownRowsOf(const std::vector<WonderfulActivity>& rows, int64_t now);
} // namespace activity_func

/// Draws the hub from the rows of activity_data.
void drawWonderfulActivityHub();
