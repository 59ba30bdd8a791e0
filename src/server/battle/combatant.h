#pragma once

#include "data/tables/skill.h"
#include "server/battle/fighters.h"
#include "server/frame/random.h"

namespace server {

/// A skill effect that lies on a combatant.
struct Affliction {
    const SkillEffectRow* effect = nullptr;
    double value = 0;
    int turnsLeft = 0; ///< 0 lasts the whole battle
    int skillId = 0;
    int casterAttack = 0;
};

/// A fighter on the field.
struct Combatant {
    Fighter* fighter = nullptr;
    int side = 0;
    std::vector<Affliction> afflictions;

    bool isAlive() const { return fighter->life > 0; }
    /// The first affliction of a type, or null.
    const Affliction* find(EffectType type) const;
    /// The attack with its buffs.
    double attack() const;
    /// An attribute after life and attack with its buffs, as a share or a chance.
    double share(int attribute) const;
    /// Whether its active skill is due in a round and may be cast.
    bool castsIn(int round) const;
};

/// The living ones of `candidates`, one side's combatants, that a skill of the caster reaches.
std::vector<Combatant*> chooseTargets(const SkillRow& skill, Combatant& caster, std::vector<Combatant>& candidates,
                                      Random& random);

} // namespace server
