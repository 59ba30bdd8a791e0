/*
 * Fills in a clock's missing time source or zone from the system, and numbers days by local time.
 */
#include "server/frame/clock.h"

#include <ctime>

#include "base/numbers.h"

namespace server {
namespace {

int64_t systemTime() {
    return std::time(nullptr);
}

int systemUtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace

Clock::Clock(std::function<int64_t()> source, std::optional<int> utcOffset)
    : source_(source ? std::move(source) : systemTime), utcOffset_(utcOffset ? *utcOffset : systemUtcOffset()) {}

int Clock::dayOf(int64_t time) const {
    // Floored, so that times before day 0 count downwards: with an offset of 3600, 82800 falls in
    // day 1 and -3601 in day -1.
    return clampToInt(floorDiv(time + utcOffset_, secondsPerDay));
}

} // namespace server
