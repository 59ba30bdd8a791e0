/*
 * Plays a battle to its end and records entrances, actions and buff changes as messages in replay
 * order. The encounter is copied into the outcome and both sides point into that copy, so the
 * wounds of the fight are what the caller finds there afterwards. When a wave has fallen, its side
 * sends the next one, while the other side stays on the field with its wounds and afflictions.
 * Chance comes from one seeded generator, so the order of the rolls is part of the result: a roll
 * added or moved shifts those after it.
 */
#include "server/battle/simulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "data/card_formulas.h"
#include "server/battle/combatant.h"

namespace server {
namespace {

using namespace BattleCode;

constexpr double baseDodgeChance = 0.03;
// Caps the chance after the target's dodge and the attacker's hit are weighed, so some blows land
// however high the dodge is.
constexpr double mostDodgeChance = 0.6;
constexpr double baseCriticalChance = 0.05;
constexpr double criticalFactor = 1.5;
constexpr double mostImmunity = 0.75;
constexpr double spread = 0.05;
constexpr double restraintFactor = 1.15;

/// Each class restrains the next, and the last one the first. Healers stand apart.
constexpr std::array restraintCycle{CardClass::warrior, CardClass::champion, CardClass::strategist, CardClass::schemer};

/// The effects that announce what fetters add, by attribute.
constexpr std::array<std::pair<int, int>, 2> openingEffects{{{AttributeId::attack, 8002}, {AttributeId::life, 8003}}};

// A class outside the cycle restrains nobody. The test against the end comes first, as there is no
// next class to look at there; a schemer wraps round to the warrior.
bool isRestrainedBy(const Fighter& target, const Fighter& attacker) {
    const auto own = std::ranges::find(restraintCycle, attacker.cardClass);
    return own != restraintCycle.end() &&
           target.cardClass == (own + 1 == restraintCycle.end() ? restraintCycle.front() : own[1]);
}

/// One side of the field: the wave that stands on it, and those still to come.
struct Side {
    int number = 0;
    Army* army = nullptr;
    // Also the index of the next wave to enter.
    size_t wavesEntered = 0;
    // Points into the army's fighters. The fallen keep their place until the next wave enters.
    std::vector<Combatant> standing;

    // An empty field counts as beaten too.
    bool isBeaten() const { return std::ranges::none_of(standing, &Combatant::isAlive); }
    bool hasReinforcements() const { return wavesEntered < army->size(); }
};

class Simulation {
public:
    // The sides already hold the addresses of the two armies, and assigning the encounter fills
    // these in place. For the same reason a simulation must not be copied or moved.
    Simulation(const Encounter& encounter, uint64_t seed) : random_(seed) { battle_.outcome.after = encounter; }

    Battle run() {
        bringIn(own_);
        bringIn(enemy_);
        announceFetters(own_);
        announceFetters(enemy_);
        while (fightWave()) {
            Side& beaten = own_.isBeaten() ? own_ : enemy_;
            if (!beaten.hasReinforcements())
                break;
            bringIn(beaten);
            announceFetters(beaten);
        }
        battle_.outcome.won = enemy_.isBeaten() && !own_.isBeaten();
        // Empties the member, so a simulation can run once.
        return std::move(battle_);
    }

private:
    void bringIn(Side& side) {
        side.standing.clear();
        if (!side.hasReinforcements())
            return;
        // A wave whose fighters have no life left is still used up. It leaves the field empty, and
        // the loop in run then brings in the next one, if there is one.
        for (Fighter& fighter : (*side.army)[side.wavesEntered++]) {
            if (fighter.life > 0)
                side.standing.push_back({&fighter, side.number});
        }
        // Turns go by position in this list, so the sort makes the lowest slot act first.
        std::ranges::stable_sort(side.standing, {}, [](const Combatant& one) { return one.fighter->slot; });
        for (const Combatant& combatant : side.standing)
            recordEntrance(*combatant.fighter, side);
        bearEnteringSkills(side);
    }

    /// Lays on each who enters with a skill its effects, shown as one run before the next action.
    void bearEnteringSkills(Side& side) {
        if (std::ranges::none_of(side.standing, [](const Combatant& one) { return one.fighter->enteringSkill != 0; }))
            return;
        ++actionId_;
        for (Combatant& combatant : side.standing) {
            const SkillRow* skill = meskar_skill.skill.find(combatant.fighter->enteringSkill);
            if (!skill)
                continue;
            for (const int effectId : skill->effect) {
                const SkillEffectRow& effect = meskar_skill.effect.at(effectId);
                // With a caster attack of 0, a wound or regeneration laid here amounts to 1 each
                // turn.
                combatant.afflictions.push_back(
                    {&effect, effect.effectValue.value, effect.effectValue.rounds, skill->id, 0});
                recordBuff(combatant, effectId, buffAdded);
            }
        }
    }

    void recordEntrance(const Fighter& fighter, const Side& side) {
        const SkillRow* skill = meskar_skill.skill.find(fighter.activeSkill);
        battle_.record.emplace_back(
            BattleFighterReply{.mId = fighter.templateId,
                               .cardId = fighter.cardId,
                               .side = side.number,
                               .formation = fighter.slot,
                               .maxhp = fighter.maxLife,
                               .hp = fighter.life,
                               .selfWaveNum = static_cast<int>(side.army->size()),
                               .bBoss = fighter.bossSize,
                               .skillFirstRound = skill ? skill->first : -1,
                               .skillCDRound = skill ? skill->coldtime : 0,
                               .appearStatus = fighter.heldForStory ? heldForStory : appearsAtOnce,
                               .result = 0});
    }

    void announceFetters(const Side& side) {
        round_ = 0;
        for (const auto& [attribute, effectId] : openingEffects) {
            ++actionId_;
            for (const Combatant& combatant : side.standing) {
                const auto bonus = combatant.fighter->fetterBonuses.find(attribute);
                if (bonus == combatant.fighter->fetterBonuses.end())
                    continue;
                BattleActionReply step = stepOn(combatant, combatant, 0);
                step.effectList = {{effectId, bonus->second, attribute}};
                battle_.record.emplace_back(std::move(step));
            }
        }
    }

    /// Fights until one side's wave has fallen; false when the rounds run out first.
    bool fightWave() {
        for (round_ = 1; round_ <= maxRound && !isDecided(); ++round_) {
            ++battle_.outcome.rounds;
            // The sides take turns by position: with three against two the order is own 1, enemy
            // 1, own 2, enemy 2, own 3. The fallen are passed over without anyone moving up.
            for (size_t turn = 0; turn < slotCount; ++turn) {
                for (Side* side : {&own_, &enemy_}) {
                    if (turn < side->standing.size() && !isDecided())
                        takeTurn(side->standing[turn]);
                }
            }
        }
        // Asks the field and not the round, so a wave felled in the last round counts.
        return isDecided();
    }

    bool isDecided() const { return own_.isBeaten() || enemy_.isBeaten(); }

    // Afflictions act first and may fell the actor; one that revives goes on to act. Stun is
    // looked up before the ageing, so a stun of one turn costs this turn and is then gone.
    void takeTurn(Combatant& actor) {
        if (!actor.isAlive())
            return;
        sufferAfflictions(actor);
        if (!actor.isAlive())
            return;
        const bool stunned = actor.find(EffectType::Stun) != nullptr;
        const int skillId = actor.castsIn(round_) ? actor.fighter->activeSkill : actor.fighter->normalAttack;
        // Listed before the action, so that what the actor lays on itself lasts its full number of turns.
        const std::vector<const SkillEffectRow*> ageing = effectsOn(actor);
        if (!stunned)
            cast(actor, QZGetSkillDB(skillId));
        for (const SkillEffectRow* effect : ageing)
            age(actor, effect);
    }

    static std::vector<const SkillEffectRow*> effectsOn(const Combatant& combatant) {
        std::vector<const SkillEffectRow*> effects;
        for (const Affliction& affliction : combatant.afflictions)
            effects.push_back(affliction.effect);
        return effects;
    }

    void age(Combatant& bearer, const SkillEffectRow* effect) {
        const auto affliction = std::ranges::find(bearer.afflictions, effect, &Affliction::effect);
        // An affliction may have gone during the turn. One of 0 turns is left alone before the
        // count is lowered; 2 becomes 1 and stays, 1 becomes 0 and is removed.
        if (affliction == bearer.afflictions.end() || affliction->turnsLeft == 0 || --affliction->turnsLeft > 0)
            return;
        recordBuff(bearer, effect->id, buffRemoved);
        bearer.afflictions.erase(affliction);
    }

    void sufferAfflictions(Combatant& bearer) {
        for (const Affliction& affliction : std::vector(bearer.afflictions)) {
            const EffectType type = affliction.effect->effectType;
            if (type != EffectType::Wound && type != EffectType::Regeneration)
                continue;
            ++actionId_;
            BattleActionReply step = stepOn(bearer, bearer, 0);
            // Uses the attack that the caster had when it laid the affliction, without a roll: 250
            // at a value of 0.25 gives 62.
            const int amount = std::max(1, floorToInt(affliction.casterAttack * affliction.value));
            if (type == EffectType::Wound)
                wound(bearer, amount, step);
            else
                restore(bearer, amount, step);
            battle_.record.emplace_back(std::move(step));
            if (!bearer.isAlive()) {
                fall(bearer);
                return;
            }
        }
    }

    void cast(Combatant& caster, const SkillRow& skill) {
        // Own means the caster's side: for an enemy caster the two tests differ, which picks the
        // enemy field.
        const bool onOwnSide = (caster.side == ownSide) == (skill.target == SkillSide::Own);
        const auto targets = chooseTargets(skill, caster, (onOwnSide ? own_ : enemy_).standing, random_);
        const int levelsGained = caster.fighter->skillLevel - 1;
        // The sign of the coefficient only tells a heal from a blow, so its size is used: attack
        // 200, coefficient -1.5 and growth 0.1 at skill level 3 give 200 * 1.7 = 340.
        const double power =
            caster.attack() * (std::abs(skill.coeffcient.last()) + std::abs(skill.upCoeffcient) * levelsGained);
        ++actionId_;
        for (Combatant* target : targets) {
            BattleActionReply step = stepOn(caster, *target, skill.id);
            step.bMain = target == targets.front();
            if (skill.coeffcient.last() < 0)
                restore(*target, rollAmount(caster, power, step), step);
            else
                strike(caster, *target, power, step);
            const bool takesEffects = step.isHit && target->isAlive();
            // Rolled before the step is recorded, because it fills the step's effect list; the
            // buffs it returns are recorded after the step that caused them.
            const std::vector<int> added = takesEffects ? afflict(caster, *target, skill, step) : std::vector<int>{};
            battle_.record.emplace_back(std::move(step));
            for (const int effectId : added)
                recordBuff(*target, effectId, buffAdded);
        }
        // The fallen are dealt with after all steps, so a revival follows the whole action under a
        // number of its own.
        for (Combatant* target : targets) {
            if (!target->isAlive())
                fall(*target);
        }
    }

    void strike(const Combatant& attacker, Combatant& target, double power, BattleActionReply& step) {
        using namespace AttributeId;
        // Say dodge is 0.2 and hit 0.05: 0.03 + 0.2 - 0.05 gives 0.18. A dodge returns before the
        // critical roll and leaves the damage at -1.
        if (random_.chance(std::min(baseDodgeChance + target.share(dodge) - attacker.share(hit), mostDodgeChance))) {
            step.isHit = 0;
            return;
        }
        const double immunity = target.share(attacker.fighter->magic ? magicImmunity : physicalImmunity);
        // An immunity of 0.4 and a vulnerability of 0.2 let 0.6 * 1.2 = 0.72 of the power through.
        const double taken = (1 - std::min(immunity, mostImmunity)) * (1 + target.share(vulnerability));
        if (isRestrainedBy(*target.fighter, *attacker.fighter)) {
            step.restrain = restrains;
            power *= restraintFactor;
        } else if (target.share(vulnerability) > 0) {
            // Only a mark: the vulnerability is already counted in the share taken.
            step.restrain = seesThrough;
        }
        wound(target, rollAmount(attacker, power * taken, step), step);
    }

    int rollAmount(const Combatant& caster, double amount, BattleActionReply& step) {
        step.crit = random_.chance(baseCriticalChance + caster.share(AttributeId::critical));
        if (step.crit)
            amount *= criticalFactor + caster.share(AttributeId::fatal);
        // A fraction of 0.5 leaves the amount as it is. The floor may reach 0 for a weak caster,
        // hence the least of 1.
        return std::max(1, floorToInt(amount * (1 - spread + 2 * spread * random_.fraction())));
    }

    void wound(Combatant& target, int amount, BattleActionReply& step) {
        target.fighter->life = std::max(0, target.fighter->life - amount);
        // Shows the whole blow, even where less life was left: 50 against 30 leaves 0 and shows
        // 50.
        step.damage = amount;
        step.deferDead = !target.isAlive();
        // One that will revive drops nothing yet. The check needs the affliction still in place,
        // so fall must come after wound.
        if (step.deferDead && target.side == enemySide && !target.find(EffectType::Revive))
            dropGoods(*target.fighter, step);
    }

    static void restore(Combatant& target, int amount, BattleActionReply& step) {
        Fighter& fighter = *target.fighter;
        fighter.life += std::min(amount, fighter.maxLife - fighter.life);
        step.actionType = heal;
        step.damage = amount;
    }

    void dropGoods(const Fighter& fallen, BattleActionReply& step) {
        const std::vector<Goods> goods = rollDrop(random_, fallen.dropId);
        if (goods.empty())
            return;
        std::ranges::copy(goods, std::back_inserter(battle_.outcome.drops));
        // A step shows one drop, and a drop lists its rarest group last.
        step.dropType = goods.back().type;
        step.dropCount = goods.back().count;
    }

    /// Rolls a skill's effects on a target, and gives the ids of those that it did not bear already.
    std::vector<int> afflict(const Combatant& caster, Combatant& target, const SkillRow& skill,
                             BattleActionReply& step) {
        std::vector<int> added;
        for (size_t i = 0; i < skill.effect.size(); ++i) {
            // An effect beyond the end of the list of probabilities lands without a roll.
            if (i < skill.probability.size() && !random_.chance(skill.probability[i]))
                continue;
            const SkillEffectRow& effect = meskar_skill.effect.at(skill.effect[i]);
            const double growth = i < skill.effectUpCoeffcient.size() ? skill.effectUpCoeffcient[i] : 0;
            // The value is fixed here: 0.2 with a growth of 0.05 at skill level 3 becomes 0.3.
            const Affliction affliction{&effect, effect.effectValue.value + growth * (caster.fighter->skillLevel - 1),
                                        effect.effectValue.rounds, skill.id, floorToInt(caster.attack())};
            // The same effect is renewed and not stacked, whoever laid it. Nothing erased means
            // that it is new and needs a buff message.
            if (std::erase_if(target.afflictions, [&](const Affliction& old) { return old.effect == &effect; }) == 0)
                added.push_back(effect.id);
            target.afflictions.push_back(affliction);
            // A heal that lists a reviving effect is played as the revival itself.
            if (effect.effectType != EffectType::Revive)
                step.effectList.push_back({effect.id, 0, effect.effectValue.attribute});
        }
        return added;
    }

    /// Ends a fallen combatant's afflictions, and revives it when one of them does that.
    void fall(Combatant& fallen) {
        const Affliction* found = fallen.find(EffectType::Revive);
        // Copied, because the pointer leads into the list that is emptied next.
        const std::optional<Affliction> revival = found ? std::optional(*found) : std::nullopt;
        for (const Affliction& affliction : std::exchange(fallen.afflictions, {})) {
            if (affliction.effect->effectType == EffectType::Cooldown)
                recordBuff(fallen, affliction.effect->id, buffRemoved);
        }
        if (!revival) {
            battle_.outcome.ownFallen += fallen.side == ownSide;
            return;
        }
        ++actionId_;
        BattleActionReply step = stepOn(fallen, fallen, revival->skillId);
        // Life is 0 here, so a value of 0.25 brings a fighter of 800 back with 200. The reviving
        // affliction went with the others, so it works once.
        restore(fallen, std::max(1, floorToInt(fallen.fighter->maxLife * revival->value)), step);
        step.effectList = {{revival->effect->id, 0, AttributeId::life}};
        battle_.record.emplace_back(std::move(step));
    }

    /// A step of the present action that does nothing yet.
    BattleActionReply stepOn(const Combatant& attacker, const Combatant& target, int skillId) const {
        return {.round = round_,
                .bMain = 0,
                .atkerSide = attacker.side,
                .atkerForm = attacker.fighter->slot,
                .deferSide = target.side,
                .deferForm = target.fighter->slot,
                .deferDead = 0,
                .actionId = actionId_,
                .skillId = skillId,
                .actionType = damage,
                .damage = -1,
                .isHit = 1,
                .crit = 0,
                .restrain = 0,
                .result = 0,
                .dropType = 0,
                .dropCount = 0};
    }

    // Starts no action of its own but carries the number of the latest one.
    void recordBuff(const Combatant& bearer, int effectId, int change) {
        battle_.record.emplace_back(BattleBuffReply{.round = round_,
                                                    .ctype = change,
                                                    .deferSide = bearer.side,
                                                    .deferForm = bearer.fighter->slot,
                                                    .buffId = effectId,
                                                    .actionId = actionId_});
    }

    Random random_;
    Battle battle_;
    // Declared after battle_, whose armies the sides point into.
    Side own_{ownSide, &battle_.outcome.after.own};
    Side enemy_{enemySide, &battle_.outcome.after.enemy};
    int round_ = 0;
    int actionId_ = 0;
};

} // namespace

Battle simulateBattle(const Encounter& encounter, uint64_t seed) {
    return Simulation(encounter, seed).run();
}

} // namespace server
