/*
 * Tells the time from a millisecond tick and a wall clock, each replaceable through the context's
 * environment. Server time is stored as the moment of tick zero, so it moves on with the tick,
 * whatever happens to the device's clock. Until a server time is set, the device's clock stands
 * in.
 */
#include "host/bridge/clock.h"

#include "base/numbers.h"
#include "host/platform/context.h"

#include <algorithm>
#include <chrono>
#include <ctime>

using host::platform::context;

namespace {

constexpr int64_t msPerSecond = 1000;
constexpr int firstTmYear = 1900;
/// The end of the year 9999. Times come from the server; within this bound no arithmetic on them overflows.
constexpr int64_t farthestTime = 253'402'300'799;

int64_t bounded(int64_t seconds) {
    return std::clamp(seconds, -farthestTime, farthestTime);
}

} // namespace

int64_t CQZUtilGetSysTick() {
    using namespace std::chrono;
    const auto& tick = context().environment.tick;
    return tick ? tick() : duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t CQZUtilGetSysWholeTick() {
    return CQZUtilGetSysTick();
}

int64_t CQZUtilGetServerTime() {
    const auto epoch = context().serverEpoch;
    return epoch ? floorDiv(*epoch + CQZUtilGetSysTick(), msPerSecond) : deviceTime();
}

void CQZUtilSetServerTime(int64_t seconds) {
    // Setting 100 at tick 2500 stores 97500; at tick 4499 the sum 101999 reads back as 101
    // seconds.
    context().serverEpoch = bounded(seconds) * msPerSecond - CQZUtilGetSysTick();
}

int64_t deviceTime() {
    const auto& wallClock = context().environment.wallClock;
    return wallClock ? wallClock() : std::time(nullptr);
}

LocalTime toLocalTime(int64_t seconds) {
    const auto offset = context().environment.utcOffset;
    // A fixed offset is added before the UTC split; without one, localtime_r applies the system's
    // zone.
    const std::time_t moment = bounded(seconds) + offset.value_or(0);
    std::tm parts{};
    if (offset)
        gmtime_r(&moment, &parts);
    else
        localtime_r(&moment, &parts);
    return {.year = parts.tm_year + firstTmYear,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .weekday = parts.tm_wday};
}

int64_t fromLocalTime(const LocalTime& time) {
    // Fields past their range carry over: 32 January becomes 1 February. The -1 lets mktime work
    // out daylight saving itself.
    std::tm parts{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = clampToInt(int64_t{time.month} - 1),
                  .tm_year = clampToInt(int64_t{time.year} - firstTmYear),
                  .tm_isdst = -1};
    const auto offset = context().environment.utcOffset;
    return offset ? timegm(&parts) - *offset : std::mktime(&parts);
}

int CQZgetRandNum(int least, int most) {
    if (most <= least)
        return least;
    // Not a standard distribution: a seed must give the same numbers with every standard library.
    const auto span = static_cast<uint64_t>(int64_t{most} - least + 1);
    // Both ends can come up: for 3 to 5 the span is 3, so a draw of 7 gives 3 + 1 = 4.
    return static_cast<int>(least + static_cast<int64_t>(context().random() % span));
}
