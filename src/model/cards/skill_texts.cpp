/*
 * Turns skill rows into display text, with the numbers taken from `meskar_skill` and the wording
 * from `meskar_resconf`. The three tables for a card filter its skill ids by kind and join the
 * lines that QZGetSkillDesc() builds for each. That function in turn appends the side-effect
 * clause to the skills of the casting type.
 */
#include "model/cards/skill_texts.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/row_search.h"
#include "data/tables/resconf/buff.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/skill.h"

namespace {

constexpr int shorterCooldownLevel = 5;
constexpr int earlierCastLevel = 10;

enum class SkillKind { normalAttack, active, passive };

// The type is tested before the id, so a passive skill counts as passive even when its id lies
// below `card_skill_min_id`.
SkillKind kindOf(int skillId) {
    if (QZGetSkillDB(skillId).Type == SkillType::Passive)
        return SkillKind::passive;
    return skillId < card_skill_min_id ? SkillKind::normalAttack : SkillKind::active;
}

std::vector<std::string> linesOfKind(int TMId, int lv, SkillKind kind) {
    std::vector<int> skillIds = QZGetCardSkillIdTable(TMId);
    // Normal attacks and active skills are listed in the reverse of the card's own order, passive
    // skills in that order. The lines within one skill are not reversed.
    if (kind != SkillKind::passive)
        std::ranges::reverse(skillIds);
    std::vector<std::string> lines;
    for (const int skillId : skillIds) {
        if (kindOf(skillId) == kind)
            std::ranges::move(QZGetSkillDesc(skillId, lv), std::back_inserter(lines));
    }
    return lines;
}

} // namespace

std::vector<std::string> QZGetSkillDesc(int skillId, int lv) {
    const SkillRow* skill = meskar_skill.skill.find(skillId);
    // Tested here because QZGetSkillRes() would answer an unknown id with the fallback skill's
    // texts.
    if (!skill)
        return {};
    // Level 1 shows the bare strength and each further level adds one step: a last coefficient of
    // 1.5 with a step of 0.25 gives 1.5 + 2 * 0.25 = 2.0 at level 3, shown as 200. The signs of
    // both are dropped.
    const int strength = shownPercent(std::abs(skill->coeffcient.last()) + (lv - 1.0) * std::abs(skill->upCoeffcient));
    std::vector<std::string> lines;
    for (const std::string_view pattern : splitText(QZGetSkillRes(skillId).desc, '\n'))
        lines.push_back(formatText(pattern, strength));
    // The clause continues the last line, so there has to be one: back() on an empty list is
    // undefined.
    if (skill->Type == SkillType::Cast && !lines.empty())
        lines.back() += QZGetSkillStatusDes(skillId);
    return lines;
}

std::string QZGetSkillStatusDes(int skillId) {
    const std::vector<int> effects = QZGetSkillEffect(skillId);
    const std::vector<double> chances = QZGetSkillEffectProbability(skillId);
    // Without chances there is no clause, even when the skill lists effects.
    if (chances.empty())
        return {};
    std::string clause;
    for (size_t i = 0; i < effects.size(); ++i) {
        clause += "，" + NSLocalizedString("有", "卡牌属性");
        // Effects and chances pair up by index; an effect beyond the end of the chances shows 0.
        clause += std::to_string(i < chances.size() ? shownPercent(chances[i]) : 0);
        clause += NSLocalizedString("%概率出现", "卡牌属性");
        clause += formatText(QZGetBuffDes(effects[i]), shownPercent(QZGetSkillEffectValue(effects[i])));
    }
    return clause;
}

std::string QZGetSkillInfoById(int skillId, int lv) {
    const SkillRow* skill = meskar_skill.skill.find(skillId);
    if (!skill)
        return {};
    // With a stored cooldown of 4 and first turn of 3, levels 5 to 9 show 3 and 3, and level 10
    // shows 3 and 2.
    const int cooldown = skill->coldtime - (lv >= shorterCooldownLevel ? 1 : 0);
    const int first = skill->first - (lv >= earlierCastLevel ? 1 : 0);
    return formatText("%d%s%d%s", cooldown, NSLocalizedString("回合冷却，第", "角色信息"), first,
                      NSLocalizedString("回合释放", "角色信息"));
}

std::vector<std::string> QZGetGernalSkillDescTable(int TMId, int lv) {
    return linesOfKind(TMId, lv, SkillKind::normalAttack);
}

std::vector<std::string> QZGetSkillDescTable(int TMId, int lv) {
    return linesOfKind(TMId, lv, SkillKind::active);
}

std::vector<std::string> QZGetBeSkilledDescTable(int TMId, int lv) {
    return linesOfKind(TMId, lv, SkillKind::passive);
}

const SkillLook& QZGetSkillRes(int skillId) {
    return meskar_resconf::skill.findOr(skillId, SkillLook::fallbackId);
}

std::vector<int> QZGetSkillEffect(int skillId) {
    return columnOr(meskar_skill.skill.find(skillId), &SkillRow::effect, {});
}

std::vector<double> QZGetSkillEffectProbability(int skillId) {
    return columnOr(meskar_skill.skill.find(skillId), &SkillRow::probability, {});
}

double QZGetSkillEffectValue(int effectId) {
    return columnOr(meskar_skill.effect.find(effectId), &SkillEffectRow::effectValue, {}).value;
}

std::string QZGetBuffDes(int buffId) {
    return columnOr(meskar_resconf::buff.find(buffId), &BuffLook::des, "");
}

int shownPercent(double fraction) {
    return floorToInt(fraction * 100);
}
