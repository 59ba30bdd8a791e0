#pragma once

#include <cstdint>

// The tower's figures, which its screens show and the stand-in pays and charges.

/// The silver that holding a floor earns in each occupation period; 0 for a floor that cannot be held.
int QZGetPvePerMinutesRewardsValue(int floor);

/// The silver of the full periods in so many seconds of holding a floor.
int64_t occupationIncome(int floor, int64_t secondsHeld);

/// The diamonds that the next paid reset costs, with `left` of `allowed` still to be had; 0 when it has no price.
int towerResetPrice(int left, int allowed);
