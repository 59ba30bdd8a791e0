/*
 * Answers questions about equipment templates from the static tables, and works out a piece's
 * attributes and experience from its level. Two ways lead to a base row: ownBaseRow gives null for
 * an unknown template, so that its callers choose their own default, while QZGetCardDataEquipBase
 * falls back to a fixed row. Functions that take a dynamic id look up the cached record first and
 * give an empty or default result when there is none.
 */
#include "model/equipment/equip_lookups.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/row_search.h"
#include "data/tables/resconf/equip.h"
#include "model/equipment/equip_records.h"

namespace {

/// The base row without any fallback.
const EquipRow* ownBaseRow(int TMId) {
    const EquipExtendRow* extend = meskar_equip.equipextend.find(TMId);
    return extend ? meskar_equip.equip.find(extend->equip) : nullptr;
}

const EquipStarRow* starRow(int TMId) {
    return meskar_equip.equipstar.find(QZGetCardDataStar(TMId));
}

/// The experience from level 1 to a level.
int expToReach(int lv) {
    // The column is a running total up to the end of its row's level, so reaching level 5 reads
    // row 4. Level 1 needs nothing, and a missing row counts as 0.
    return lv > 1 ? columnOr(meskar_equip.equiplv.find(lv - 1), &EquipLevelRow::exp, 0) : 0;
}

EquipAttribute named(int attribute, int value, bool bName = true) {
    return {.id = attribute, .name = bName ? QZGetAtrributeName(attribute) : std::to_string(attribute), .value = value};
}

} // namespace

const EquipExtendRow& QZGetCardDataEquipExtend(int id) {
    return meskar_equip.equipextend.findOr(id, EquipExtendRow::fallbackId);
}

const EquipRow& QZGetCardDataEquipBase(int id) {
    // Falls back in two steps: an unknown template takes the fallback template's base row, and a
    // template whose base row is missing takes the fallback base row.
    return meskar_equip.equip.findOr(QZGetCardDataEquipExtend(id).equip, EquipRow::fallbackId);
}

std::string QZGetCardDataEquipName(int TMId) {
    return columnOr(meskar_resconf::equip.find(TMId), &EquipLook::name, "名字NIL");
}

std::string QZGetCardDataEquipDesc(int TMId) {
    return columnOr(meskar_resconf::equip.find(TMId), &EquipLook::desc, "描述NIL");
}

int QZGetCardDataEquipWearPart(int TMId) {
    return columnOr(ownBaseRow(TMId), &EquipRow::part, EquipPart::head);
}

int QZGetCardDataEquipLimitLv(int TMId) {
    return columnOr(ownBaseRow(TMId), &EquipRow::lvLimit, 1);
}

int QZGetCardDataEquipPotential(int TMId) {
    return columnOr(ownBaseRow(TMId), &EquipRow::potential, 1);
}

std::optional<int> QZGetCardDataEquipSuitId(int TMId) {
    return QZGetCardDataEquipBase(TMId).suit;
}

int QZGetCardEquipCapacity(int TMId) {
    return QZGetCardDataEquipBase(TMId).capacity;
}

std::vector<EquipAttribute> QZGetCardDataEquipMainAttrNameAndValue(int dyId, bool bName, std::optional<int> lv) {
    const ProtEquip* equip = QZEquipCacheGetEquip(dyId);
    if (!equip)
        return {};
    return QZGetCardDataEquipMainAttrNameAndValueOnTMId(equip->TMId, bName, lv.value_or(equip->lv));
}

std::vector<EquipAttribute> QZGetCardDataEquipMainAttrNameAndValueOnTMId(int TMId, bool bName, int lv) {
    const std::vector<AttributePair>& bases = QZGetCardDataEquipBase(TMId).mainProperty;
    const std::vector<AttributePair>& growths = QZGetCardDataEquipExtend(TMId).coeffcient;
    std::vector<EquipAttribute> attributes;
    // Bases and growths are paired by position, and one without a partner is left out. A base of
    // 100 that grows by 7 gives 100 + 4 * 7 = 128 at level 5.
    for (size_t i = 0; i < std::min(bases.size(), growths.size()); ++i)
        attributes.push_back(
            named(bases[i].attribute, clampToInt(bases[i].value + (int64_t{lv} - 1) * growths[i].value), bName));
    return attributes;
}

std::vector<EquipAttribute> QZGetCardDataEquipAdditionAttrNameAndValue(int TMId) {
    std::vector<EquipAttribute> attributes;
    for (const AttributePair& addition : QZGetCardDataEquipBase(TMId).additionProperty) {
        // Attribute 0 ends the list, so entries after it are not read.
        if (addition.attribute == 0)
            break;
        attributes.push_back(named(addition.attribute, addition.value));
    }
    return attributes;
}

int QZGetCardDataMaxLimitLv(int TMId) {
    return columnOr(starRow(TMId), &EquipStarRow::lvLimit, 1);
}

int QZGetCardDataEquipNextLvExp(int lv) {
    return columnOr(meskar_equip.equiplv.find(lv), &EquipLevelRow::expNext, 0);
}

int QZGetCardDataEquipCanGetExp(int dyId) {
    const ProtEquip* equip = QZEquipCacheGetEquip(dyId);
    const EquipStarRow* star = equip ? starRow(equip->TMId) : nullptr;
    return star ? clampToInt(int64_t{star->baseExp} + expToReach(equip->lv) + equip->exp) : 0;
}

EquipProgress QZGetCardDataEquipUpgradedInfoOnAddExp(int dyId, int addExp) {
    const ProtEquip* equip = QZEquipCacheGetEquip(dyId);
    if (!equip)
        return {};
    const int highest = QZGetCardDataMaxLimitLv(equip->TMId);
    int rest = clampToInt(int64_t{equip->exp} + addExp);
    int lv = std::max(equip->lv, 1);
    // Pays for one level at a time. If levels 1 and 2 need 100 and 150, a level 1 piece holding 20
    // that gains 200 has 220, pays 100, and stops at level 2 with 120. At the star's highest level
    // the surplus is dropped and the experience reads 0.
    for (; lv < highest && rest >= QZGetCardDataEquipNextLvExp(lv); ++lv)
        rest -= QZGetCardDataEquipNextLvExp(lv);
    return {.lv = lv, .exp = lv < highest ? rest : 0};
}

int QZGetCardDataEquipToMaxLvNeedExp(int dyId) {
    const ProtEquip* equip = QZEquipCacheGetEquip(dyId);
    if (!equip)
        return 0;
    const int highest = QZGetCardDataMaxLimitLv(equip->TMId);
    // Without the row before the highest level, expToReach would give 0 for it and the difference
    // below could turn negative.
    if (equip->lv >= highest || !meskar_equip.equiplv.contains(highest - 1))
        return 0;
    return clampToInt(int64_t{expToReach(highest)} - expToReach(equip->lv) - equip->exp);
}
