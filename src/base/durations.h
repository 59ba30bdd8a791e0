/*
 * Names time spans in whole seconds; a day is 86400.
 */
#pragma once

#include <cstdint>

inline constexpr int64_t secondsPerMinute = 60;
inline constexpr int64_t secondsPerHour = 60 * secondsPerMinute;
inline constexpr int64_t secondsPerDay = 24 * secondsPerHour;
