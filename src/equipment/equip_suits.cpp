/*
 * Turns the suit of an equipment template into display text: the names of its parts and the
 * effects of its bonuses. One function also marks which lines are active for a piece worn with
 * others, while another lists the effects alone. Both give an empty result when the template has
 * no suit row.
 */
#include "equipment/equip_suits.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "data/tables/resconf/skill.h"
#include "model/equipment/equip_lookups.h"

namespace {

const SuitRow* suitOf(int TMId) {
    const std::optional<int> suitId = QZGetCardDataEquipSuitId(TMId);
    return suitId ? meskar_equip.suit.find(*suitId) : nullptr;
}

} // namespace

std::optional<SuitLines> describeSuit(int TMId, const std::vector<WornEquip>& wornWith) {
    const SuitRow* suit = suitOf(TMId);
    if (!suit)
        return {};
    SuitLines lines;
    // Starts at 1 for the shown piece, which counts even when nobody wears it. For parts A, B and
    // C, with A shown and A and B worn, the count ends at 2: a bonus for 2 pieces is active, one
    // for 3 is not.
    int activeParts = 1;
    for (const int part : suit->part) {
        // A part is named by its template, so a piece of another rank is not that part.
        const bool isOwn = part == TMId;
        const bool isWornWith =
            !isOwn && std::ranges::any_of(wornWith, [part](const WornEquip& worn) { return worn.TMId == part; });
        if (isWornWith)
            ++activeParts;
        lines.parts.push_back({QZGetCardDataEquipName(part), isOwn || isWornWith});
    }
    // Must follow the loop over the parts, which completes activeParts.
    for (const SuitBonus& bonus : suit->property) {
        if (bonus.skill == 0) {
            // The suit id can be dereferenced here because suitOf found the row through it.
            logWarning("Suit {} has a bonus for {} pieces that names no skill", *QZGetCardDataEquipSuitId(TMId),
                       bonus.pieces);
            continue;
        }
        const std::string needs = formatText(NSLocalizedString("(%d)件: ", "装备系统"), bonus.pieces);
        lines.bonuses.push_back({needs + QZEquipCacheGetSkillDesc(bonus.skill), bonus.pieces <= activeParts});
    }
    return lines;
}

std::vector<std::string> suitEffects(int TMId) {
    const SuitRow* suit = suitOf(TMId);
    if (!suit)
        return {};
    std::vector<std::string> effects;
    for (const SuitBonus& bonus : suit->property) {
        if (bonus.skill != 0)
            effects.push_back(QZEquipCacheGetSkillDesc(bonus.skill));
    }
    return effects;
}

std::string QZEquipCacheGetSkillDesc(int skillId) {
    const SkillLook* look = QZGetResConfSkill(skillId);
    return look ? look->desc : NSLocalizedString("出错，技能描述未找到！！");
}
