#pragma once

/// Stamina recovers by itself, a point at a time, up to this much.
inline constexpr int staminaCap = 100;
inline constexpr int secondsPerStamina = 300;
