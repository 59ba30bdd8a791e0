#pragma once

#include <cstdint>

// The delays, in seconds from now, after which a platform with local notifications shows one. Their texts come from
// QZGetUnlinePushString.

/// The delay of a notification that is not to be shown.
inline constexpr int64_t noNotification = -1;

/// Until the next local noon, whatever the name says.
int64_t QZGetEightclockPushTime();

/// Until stamina is full, by recovery or by the meal at 12:00 or 18:00.
int64_t QZGetUnlinevpFullPushTime();

/// Until the next activity starts.
int64_t QZGetActivityPushTime();
