#pragma once

#include <string>

// The validity text of an activity row, which the activity hub and the daily list both show.

namespace activity_func {
/// "周期活动，VIP专用回馈" for the week card's welfare, "永久有效" without a start, else the two dates.
std::string get_wonderful_time_limit(int start, int end, int id);
} // namespace activity_func
