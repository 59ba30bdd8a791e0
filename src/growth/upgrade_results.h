#pragma once

#include "growth/upgrade_animation.h"

// The result panels of the upgrade animation. Each reads the new values from the stores.

/// A card's level-up: experience bar, level, life and attack.
void QZHandleCardUpCallBack(const UpgradeRecord& record, NodeId layer);
/// A card's star-up (star, life and attack) or an item's (star).
void QZHandleCardRenCallBack(const UpgradeRecord& record, NodeId layer);
/// A skill upgrade: name, level and experience bar.
void QZHandleSkillUpCallBack(const UpgradeRecord& record, NodeId layer);
/// An equipment rank-up: rank and main attributes.
void QZHandlerEquipShenjieCallBack(const UpgradeRecord& record, NodeId layer);

/// How a panel shows a gain: the time that its figures roll, and the laps of its bar.
struct DigitRoll {
    double seconds = 0;
    int laps = 0;
};

DigitRoll digitRollFor(int64_t gain);
