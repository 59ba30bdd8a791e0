/*
 * Words an activity's validity and finds its display row. The VIP id is tested before the start,
 * so its times are ignored.
 */
#include "model/activities/hub_rows.h"

#include "base/format.h"
#include "core/localisation.h"
#include "host/bridge/clock.h"

namespace {

constexpr int vipWelfareActivity = 31;
constexpr int none = -1;

/// The date of a time in the device's time zone, month and day without leading zeros.
std::string shownDate(int64_t seconds) {
    const LocalTime time = toLocalTime(seconds);
    return formatText(NSLocalizedString("%d年%s月%s日"), time.year, std::to_string(time.month),
                      std::to_string(time.day));
}

} // namespace

std::string activity_func::get_wonderful_time_limit(int start, int end, int id) {
    if (id == vipWelfareActivity)
        return NSLocalizedString("周期活动，VIP专用回馈");
    // Only the start decides this; the end is formatted as it comes.
    if (start == none)
        return NSLocalizedString("永久有效");
    return formatText("%s - %s", shownDate(start), shownDate(end));
}

ActivityLook activity_func::get_wonderful_activity_bg(int id) {
    // The sheet's row is copied, so callers may change what they get.
    const ActivityLook* look = meskar_resconf::activity.find(id);
    return look ? *look : ActivityLook{};
}
