#pragma once

#include <string>

#include "data/tables/resconf/activity.h"

// What the activity hub and the daily list share of an activity's row: its look and its validity text.

namespace activity_func {
/// The display row of an activity, or an empty one when the sheet has none.
ActivityLook get_wonderful_activity_bg(int id);
/// "周期活动，VIP专用回馈" for the week card's welfare, "永久有效" without a start, else the two dates.
std::string get_wonderful_time_limit(int start, int end, int id);
} // namespace activity_func
