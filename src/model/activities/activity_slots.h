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
    /// The campaign's activity tab: opens the list of activity groups and asks for them.
    Slot<void()> QZEnterTimingActivity{"activities", "QZEnterTimingActivity"};
    /// Back to the stage list of the chosen group, without a request.
    Slot<void()> QZEnterSubTimingActivity{"activities", "QZEnterSubTimingActivity"};
    /// The name of the activity stage that was fought, for the result screen.
    Slot<std::string()> foughtStageName{"activities", "foughtStageName"};
    /// Tells the server that the player has left an activity stage's result.
    Slot<void()> quit_activity_cs{"activities", "quit_activity_cs"};
    /// Leaves an activity result: one try fewer after a win, then the stage list.
    Slot<void(bool won)> leaveActivityResult{"activities", "leaveActivityResult"};
    /// Seconds until the next activity group opens, or -1.
    Slot<int64_t()> QZGetNextActivityStartTime{"activities", "QZGetNextActivityStartTime"};
    /// Opens an activity of the hub or of the daily list, with the row's reward flag.
    Slot<void(int id, int rewardFlag)> openActivity{"activities", "openActivity"};
    /// The daily list's way into an activity, through the hub's dispatch.
    Slot<void(int id, int rewardFlag)> openDailyActivity{"activities", "openDailyActivity"};
    /// The activity hub's second tab.
    Slot<void()> openPointsShop{"activities", "openPointsShop"};
    /// The chip collection's state: -1 a prize waits, above 0 new chips, else 0.
    Slot<int()> QZCollectionGetListStatus{"activities", "QZCollectionGetListStatus"};
    /// A share of the chip-collection claim has been posted.
    Slot<void(bool shared)> QZCollectionRewardSetIsShared{"activities", "QZCollectionRewardSetIsShared"};
    /// The chest that opens in the drop pop-up, standing at a point of its parent.
    Slot<void(NodeId parent, Point at)> openChestEffect{"activities", "openChestEffect"};
    /// The icon push marks a hub activity new.
    Slot<void(int id)> QZWonderfulActivityNewOpenNotice{"activities", "QZWonderfulActivityNewOpenNotice"};
};

extern GameState<ActivitySlots> activitySlots;

/// Whether the campaign's activity tab carries its new badge: from the level that opens the activity battles until
/// the player next opens them.
bool is_show_timing_activity_notice();
void set_timing_activity_open_notice(bool flag);
