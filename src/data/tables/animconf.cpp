/*
 * Binds the animation sheets and checks the ids that link skills to their movies and sounds. It
 * also turns a battle speed level into a time multiplier, which is read from row 1 of `conf`, so
 * the check demands that row.
 */
#include "data/tables/animconf.h"

#include "data/loader/define.h"
#include "data/tables/holy_beast.h"

DEFINE_TABLE(AnimTable, meskar_animconf);

void AnimTable::check() const {
    checkHasRow(baseAnim, fallbackAnimId);
    checkHasRow(conf, 1);
    checkColumn(holyAnim, "beastId", &HolyAnimRow::beastId, meskar_holyBeast.holy);
    checkColumn(skillAnim, "hand", &SkillAnimRow::hand, baseAnim);
    checkColumn(skillAnim, "castAnim", &SkillAnimRow::castAnim, baseAnim);
    checkColumn(skillAnim, "flyAnim", &SkillAnimRow::flyAnim, baseAnim);
    checkColumn(skillAnim, "hitAnim", &SkillAnimRow::hitAnim, baseAnim);
    checkColumn(skillAnim, "castSound", &SkillAnimRow::castSound, sound);
    checkColumn(skillAnim, "flySound", &SkillAnimRow::flySound, sound);
    checkColumn(skillAnim, "hitSound", &SkillAnimRow::hitSound, sound);
    // `atype` decides which sheet `extraAnim` points into: 18 means `holyAnim`, 1 to 17 mean
    // `baseAnim`.
    for (const SkillAnimRow& row : skillAnim) {
        if (row.atype < 1 || row.atype > beastSkillAnimType)
            skillAnim.reject(row.id, "atype", "no such choreography");
        if (row.atype == beastSkillAnimType)
            checkId(skillAnim, row.id, "extraAnim", row.extraAnim, holyAnim);
        else
            checkId(skillAnim, row.id, "extraAnim", row.extraAnim, baseAnim);
    }
}

double battleSpeedMultiple(int speedLevel) {
    constexpr double unlistedMultiple = 0.7;
    const std::vector<double>& multiples = meskar_animconf.conf.at(1).batSpeed;
    // Levels count from 1 and the vector from 0: with two multiples, level 2 reads index 1, while
    // levels 0 and 3 get 0.7.
    return speedLevel >= 1 && speedLevel <= std::ssize(multiples) ? multiples[speedLevel - 1] : unlistedMultiple;
}
