#pragma once

#include <cstdint>

/// Milliseconds on a clock that never goes back: the time of animations, schedules and connects.
int64_t CQZUtilGetSysTick();

/// Milliseconds for the reply timer. Like the tick, it is not moved by a change of the device's date.
int64_t CQZUtilGetSysWholeTick();

/// The server's clock in seconds since 1970; the device's until CQZUtilSetServerTime has been called.
int64_t CQZUtilGetServerTime();
void CQZUtilSetServerTime(int64_t seconds);

/// The device's own clock in seconds since 1970.
int64_t deviceTime();

/// A moment as the player's calendar shows it.
struct LocalTime {
    int year = 1970;
    int month = 1; ///< 1 to 12
    int day = 1;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4; ///< 0 is Sunday
};

/// Seconds since 1970 in the local time zone.
LocalTime toLocalTime(int64_t seconds);

/// The reverse of toLocalTime. The weekday is ignored, and a field beyond its range carries over (day 32, hour 24).
int64_t fromLocalTime(const LocalTime& time);

/// A random whole number from `least` to `most`, both included; `least` when the range is empty.
int CQZgetRandNum(int least, int most);
