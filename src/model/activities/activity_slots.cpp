/*
 * Keeps the activities' slots and one notice flag, read and set through two functions.
 */
#include "model/activities/activity_slots.h"

GameState<ActivitySlots> activitySlots;

namespace {

GameState<bool> timingNotice;

} // namespace

bool is_show_timing_activity_notice() {
    return *timingNotice;
}

void set_timing_activity_open_notice(bool flag) {
    *timingNotice = flag;
}
