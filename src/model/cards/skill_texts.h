#pragma once

#include <string>
#include <vector>

struct SkillLook;

// Skills put into words. `lv` is a skill level.

/// The lines that describe a skill, its strength worked in; none for an unknown skill.
std::vector<std::string> QZGetSkillDesc(int skillId, int lv);
/// The clause that names a skill's side effects and their chances; "" when it has none.
std::string QZGetSkillStatusDes(int skillId);
/// A skill's cooldown and first turn; "" for an unknown skill.
std::string QZGetSkillInfoById(int skillId, int lv = 1);

/// The lines of a card's normal attacks, active skills and passive skills.
std::vector<std::string> QZGetGernalSkillDescTable(int TMId, int lv);
std::vector<std::string> QZGetSkillDescTable(int TMId, int lv);
std::vector<std::string> QZGetBeSkilledDescTable(int TMId, int lv);

/// A skill's texts, or those of the fallback skill.
const SkillLook& QZGetSkillRes(int skillId);
/// A skill's side effects, and the chance of each.
std::vector<int> QZGetSkillEffect(int skillId);
std::vector<double> QZGetSkillEffectProbability(int skillId);
/// The strength of a side effect, and the pattern of its text.
double QZGetSkillEffectValue(int effectId);
std::string QZGetBuffDes(int buffId);

/// A fraction as the percentage that the game shows: rounded down in double precision, so 0.29 is 28.
int shownPercent(double fraction);
