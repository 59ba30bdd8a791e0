/*
 * Defines the skill table and checks its links to effects and to the resconf tables.
 */
#include "data/tables/skill.h"

#include "data/loader/define.h"
#include "data/tables/resconf/buff.h"
#include "data/tables/resconf/skill.h"

DEFINE_TABLE(SkillTable, meskar_skill);

void SkillTable::check() const {
    checkHasRow(skill, SkillRow::fallbackId);
    checkKeys(skill, meskar_resconf::skill);
    checkKeys(effect, meskar_resconf::buff);
    checkColumn(skill, "effect", &SkillRow::effect, effect);
    // The two lists run in parallel: a skill with two effects needs two probabilities, one without
    // effects an empty list.
    for (const SkillRow& row : skill)
        if (row.probability.size() != row.effect.size())
            skill.reject(row.id, "probability", "needs one entry per effect");
}
