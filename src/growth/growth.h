#pragma once

#include "growth/upgrade_animation.h"
#include "growth/upgrade_results.h"

// What the other features may use of card growth: the results of an upgrade, which equipment's rank-up shares, and
// the upgrade animation's schedule.
