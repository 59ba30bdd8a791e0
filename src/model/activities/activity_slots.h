#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/game_state.h"
#include "core/slot.h"
#include "host/bridge/types.h"

// What earlier features ask of the activities: the way back to the activity battles, their result, the screens that
// the activity hub and the daily list open, and the chip collection's badge.

struct ActivitySlots {
    /// The campaign's activity tab has the activities open the list of activity groups and ask for them.
    Slot<void()> QZEnterTimingActivity{"activities", "QZEnterTimingActivity"};
    /// The assist friends and the pets' regions lead back to the activities' stage list, without a request.
    Slot<void()> QZEnterSubTimingActivity{"activities", "QZEnterSubTimingActivity"};
    /// The campaign's result screen asks the activities for the name of the activity stage fought.
    Slot<std::string()> foughtStageName{"activities", "foughtStageName"};
    /// The campaign's result has the activities tell the server that the player left an activity result.
    Slot<void()> quit_activity_cs{"activities", "quit_activity_cs"};
    /// The campaign's result has the activities leave theirs: one try fewer after a win, then the stage list.
    Slot<void(bool won)> leaveActivityResult{"activities", "leaveActivityResult"};
    /// The hub's notice times ask the activities for the seconds until the next group opens, or -1.
    Slot<int64_t()> QZGetNextActivityStartTime{"activities", "QZGetNextActivityStartTime"};
    /// The shop's activity hub has the activities open one, with the row's reward flag.
    Slot<void(int id, int rewardFlag)> openActivity{"activities", "openActivity"};
    /// The hub's daily list has the activities open one through the hub's dispatch, with the row's reward flag.
    Slot<void(int id, int rewardFlag)> openDailyActivity{"activities", "openDailyActivity"};
    /// The shop's activity hub has the activities draw their points shop as its second tab.
    Slot<void()> openPointsShop{"activities", "openPointsShop"};
    /// The shop's activity hub asks for the chip collection's state: -1 a prize waits, above 0 new chips, else 0.
    Slot<int()> QZCollectionGetListStatus{"activities", "QZCollectionGetListStatus"};
    /// The shop's sharing tells the chip collection that a share of its claim has been posted.
    Slot<void(bool shared)> QZCollectionRewardSetIsShared{"activities", "QZCollectionRewardSetIsShared"};
    /// The drop pop-up (model/activities/) has the activities open their chest at a point of its parent.
    Slot<void(NodeId parent, Point at)> openChestEffect{"activities", "openChestEffect"};
    /// The menu's badges (model/menu/) hand the activities the icon push that marks one of them new.
    Slot<void(int id)> QZWonderfulActivityNewOpenNotice{"activities", "QZWonderfulActivityNewOpenNotice"};
};

extern GameState<ActivitySlots> activitySlots;

/// Whether the campaign's activity tab carries its new badge: from the level that opens the activity battles until
/// the player next opens them.
bool is_show_timing_activity_notice();
void set_timing_activity_open_notice(bool flag);
