/*
 * Works out a fighter's current strength, when its active skill fires and whom a skill hits.
 * Strength and timing are computed afresh from the fighter's base values and the afflictions on it
 * at each call, so nothing needs undoing when an affliction ends. Target choice narrows a list of
 * pointers to the living candidates by row, column, distance or life.
 */
#include "server/battle/combatant.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/card_formulas.h"
#include "protocol/messages/battle.h"

namespace server {
namespace {

using Targets = std::vector<Combatant*>;

// Effects on the same attribute add up, and negative values lower the total.
double buffOf(const Combatant& combatant, int attribute) {
    double total = 0;
    for (const Affliction& affliction : combatant.afflictions) {
        const SkillEffectRow& effect = *affliction.effect;
        if (effect.effectType == EffectType::Attribute && effect.effectValue.attribute == attribute)
            total += affliction.value;
    }
    return total;
}

int columnOf(const Combatant* combatant) {
    // Slots count from 1, so slot 1 and the first slot of the second row both give column 0.
    return (combatant->fighter->slot - 1) % BattleCode::rowLength;
}

bool isInFront(const Combatant* combatant) {
    return combatant->fighter->slot <= BattleCode::rowLength;
}

/// The row asked for, or the other one when nobody stands in it.
Targets rowOf(const Targets& living, bool front) {
    Targets row = living;
    std::erase_if(row, [front](const Combatant* target) { return isInFront(target) != front; });
    // An empty row means that all the living stand in the other one, so the whole list is the
    // answer.
    return row.empty() ? living : row;
}

Targets nearestFirst(Targets targets, const Combatant& caster) {
    // The stable sort keeps the incoming order between targets equally far to the left and right.
    std::ranges::stable_sort(targets, {},
                             [&](const Combatant* target) { return std::abs(columnOf(target) - columnOf(&caster)); });
    return targets;
}

Targets firstOf(Targets targets, int count) {
    // A count of zero or less sets no limit.
    if (count > 0 && std::cmp_greater(targets.size(), count))
        targets.resize(static_cast<size_t>(count));
    return targets;
}

} // namespace

const Affliction* Combatant::find(EffectType type) const {
    // Gives the first match only; the pointer leads into the affliction list and must not outlive
    // a change to it.
    const auto found = std::ranges::find(afflictions, type,
                                         [](const Affliction& affliction) { return affliction.effect->effectType; });
    return found == afflictions.end() ? nullptr : &*found;
}

double Combatant::attack() const {
    // Buffs are fractions of the base: 0.2 and -0.5 leave 0.7 of it. The floor keeps attack from
    // turning negative below -1.
    return fighter->attack * std::max(0.0, 1 + buffOf(*this, AttributeId::attack));
}

double Combatant::share(int attribute) const {
    const auto own = fighter->attributes.find(attribute);
    // Own attributes are stored in thousandths and buffs as fractions: 250 with a buff of 0.1
    // gives 0.35.
    return (own == fighter->attributes.end() ? 0 : own->second / 1000.0) + buffOf(*this, attribute);
}

bool Combatant::castsIn(int round) const {
    if (fighter->activeSkill == 0 || find(EffectType::Silence))
        return false;
    const SkillRow& skill = QZGetSkillDB(fighter->activeSkill);
    int interval = skill.coldtime;
    for (const Affliction& affliction : afflictions) {
        if (affliction.effect->effectType == EffectType::Cooldown)
            interval -= floorToInt(affliction.effect->effectValue.value);
    }
    // With first 2, coldtime 3 and a reduction of 1, the skill fires in rounds 2, 4 and 6. The
    // lower bound of 1 prevents a division by zero, and the first test keeps earlier rounds from
    // matching through a negative remainder.
    return round >= skill.first && (round - skill.first) % std::max(1, interval) == 0;
}

Targets chooseTargets(const SkillRow& skill, Combatant& caster, std::vector<Combatant>& candidates, Random& random) {
    Targets living;
    for (Combatant& candidate : candidates) {
        if (candidate.isAlive())
            living.push_back(&candidate);
    }
    // Needed before front() below, which must not be called on an empty list.
    if (living.empty())
        return {};
    // The nearest in the front row, or in the back row once the front is empty.
    Combatant* const facing = nearestFirst(rowOf(living, true), caster).front();
    switch (skill.chooseMode) {
    case ChooseMode::Random:
        random.shuffle(living);
        return firstOf(living, skill.targetNum);
    case ChooseMode::All:
        return living;
    case ChooseMode::Self:
        return {&caster};
    case ChooseMode::FrontRow:
    case ChooseMode::BackRow:
        return firstOf(nearestFirst(rowOf(living, skill.chooseMode == ChooseMode::FrontRow), caster), skill.targetNum);
    case ChooseMode::LowestLife:
        // Sorts by the share of life left, not the amount: 30 of 100 comes before 20 of 40.
        std::ranges::stable_sort(
            living, {}, [](const Combatant* target) { return ratio(target->fighter->life, target->fighter->maxLife); });
        return firstOf(living, skill.targetNum);
    case ChooseMode::Column:
        // The facing target is in its own column, so at least one target remains.
        std::erase_if(living, [facing](const Combatant* target) { return columnOf(target) != columnOf(facing); });
        return living;
    case ChooseMode::Facing:
        break;
    }
    return {facing};
}

} // namespace server
