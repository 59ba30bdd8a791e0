#pragma once

#include "battle/attacker_actions.h"
#include "data/tables/animconf.h"

// A skill's effects, from the hand to the impact. Each call queues one at a tick of the run's clock, and tells when it
// takes hold.

enum class CastType { plain = 1, shaking, hidingCaster, dark };

enum class ExtraType { beforeFrontRow = 1, wholeFire, spinning };

enum class FlyType { single = 1, arrowRain, swift, toSideCentre };

enum class HitType { onDefender = 1, everySlot, arrowRain, sideCentre };

/// The hand effect on the attacker.
double _batCreateSkillPreCastAction(BatPlace attacker, double startTick, int animId);

/// The cast effect on the attacker.
StepTicks _batCreateSkillCastAction(BatPlace attacker, double startTick, const SkillAnimRow& skill, bool bRotated,
                                    CastType playType);

/// The area effect on the defenders' side.
double _batCreateSkillExtraAction(int defSide, double startTick, int animId, ExtraType playType);

/// The projectile, or the rain of arrows.
double _batCreateSkillFlyAction(BatPlace attacker, BatPlace defender, double startTick, const SkillAnimRow& skill,
                                FlyType playType);

/// The impact.
StepTicks _batCreateSkillHitAction(BatPlace defender, double startTick, const SkillAnimRow& skill, double skillHitAngle,
                                   HitType playType);
