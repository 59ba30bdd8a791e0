#pragma once

#include <cstdint>

/// Stamina recovers by itself, a point at a time, up to this much.
inline constexpr int staminaCap = 100;
inline constexpr int64_t secondsPerStamina = 300;
