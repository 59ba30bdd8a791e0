#pragma once

#include "data/sheet.h"
#include "data/tables/cells.h"

enum class SkillType { Cast = 1, Passive = 2 };

enum class SkillSide { Own = 1, Enemy = 2 };

/// How a skill picks its targets on its side.
enum class ChooseMode {
    Random = 1, ///< `targetNum` of them
    All = 2,
    Facing = 3, ///< the one in front of the caster
    Self = 4,
    FrontRow = 5,
    BackRow = 7,
    LowestLife = 9, ///< `targetNum` of them
    Column = 10,    ///< the column of the one in front of the caster
};

enum class EffectType {
    Wound = 1,        ///< each round the target loses the value times the caster's attack
    Attribute = 2,    ///< life and attack change by the value as a fraction; the others by it as a chance or share
    Stun = 3,         ///< the target does nothing
    Silence = 4,      ///< the target makes normal attacks only
    Regeneration = 5, ///< each round the target regains the value times the caster's attack
    Revive = 6,       ///< once, the fallen target returns with the value as its share of life
    Cooldown = 11,    ///< the rounds between the target's casts fall by the value
};

/// The cell [rounds, attribute id, value] of an effect or a passive skill.
struct EffectValue {
    int rounds = 0;    ///< how long it lasts; 0 is the whole battle, or at once
    int attribute = 0; ///< for EffectType::Attribute
    double value = 0;
    FIELDS(rounds, attribute, value)
};

struct SkillRow : SheetRow {
    static constexpr int fallbackId = 7001;

    SkillType Type = SkillType::Cast;
    int first = 1;    ///< round of the first cast
    int coldtime = 1; ///< rounds between casts
    SkillSide target = SkillSide::Enemy;
    ChooseMode chooseMode = ChooseMode::Facing;
    int targetNum = 0;               ///< 0 where the mode fixes the group
    NumberOrList<double> coeffcient; ///< share of the caster's attack; negative heals
    double upCoeffcient = 0;         ///< added per skill level; its sign is ignored
    int lvLimit = 10;
    int status = 1;
    std::vector<int> effect; ///< laid on each target
    std::vector<double> effectUpCoeffcient;
    std::vector<double> probability; ///< of each effect, 0 to 1
    std::string desc;
    std::optional<EffectType> effectType; ///< of the bonus that a passive gives its owner
    EffectValue effectValue;
    FIELDS(Type, first, coldtime, target, chooseMode, targetNum, coeffcient, upCoeffcient, lvLimit, status, effect,
           effectUpCoeffcient, probability, desc, effectType, effectValue)
};

/// Keyed by effect id, which is also the key of its look in meskar_resconf::buff.
struct SkillEffectRow : SheetRow {
    EffectType effectType = EffectType::Attribute;
    EffectValue effectValue;
    FIELDS(effectType, effectValue)
};

struct SkillTable {
    Sheet<SkillRow> skill;
    Sheet<SkillEffectRow> effect;
    FIELDS(skill, effect)
    void check() const;
};

extern const SkillTable& meskar_skill;
