/*
 * Works out the stats, experience and skill figures of cards from the data tables, and keeps no
 * state of its own. A `TMId` leads to a template row with the growth and skills of one star, from
 * there to the base card, and through its star to the level limit and base experience. Some
 * getters also take ids of items, equipment or monsters and sort these out first. A missing row
 * mostly ends in a default value, so a plausible number does not prove that the id exists.
 */
#include "data/card_formulas.h"

#include <cmath>

#include "base/numbers.h"
#include "data/row_search.h"
#include "data/tables/card.h"
#include "data/tables/cardlv.h"
#include "data/tables/equip.h"
#include "data/tables/item.h"
#include "data/tables/monster.h"
#include "data/tables/resconf/monster.h"
#include "data/tables/skill.h"
#include "data/tables/studies.h"

namespace {

constexpr double swallowedExpShare = 0.3;

const CardExtendRow* templateRow(int TMId) {
    return meskar_cardlv.cardextend.find(TMId);
}

const CardRow* baseRow(int TMId) {
    return meskar_card.card.find(QZGetCardIndex(TMId));
}

const CardStarRow* starRow(int TMId) {
    // The star is resolved for monsters, items and equipment as well, so their ids can also lead
    // to a row here.
    return meskar_cardlv.cardstar.find(QZGetCardDataStar(TMId));
}

int tierOf(std::optional<int> TMId) {
    // Without a card, or with an unknown one, the experience figures follow tier 1.
    return TMId ? columnOr(baseRow(*TMId), &CardRow::tier, 1) : 1;
}

// Signs are dropped, so a reduction stored as a negative number still grows with the level: -20
// with a step of 5 gives 20 at level 1 and 30 at level 3.
double atSkillLevel(double value, const SkillRow& skill, int skillLv) {
    return std::abs(value) + (skillLv - 1) * std::abs(skill.upCoeffcient);
}

int passiveBonus(int TMId, int attribute, double bare, int skillLv) {
    const CardExtendRow* row = templateRow(TMId);
    if (!row)
        return 0;
    double sum = 0;
    for (const int skillId : row->skill)
        sum += bare * passiveShare(skillId, attribute, skillLv);
    // Rounded down once, after adding: two shares of 0.1 on 105 give 21, where rounding each of
    // them would give 20.
    return floorToInt(sum);
}

} // namespace

int QZGetCardIndex(int TMId) {
    return columnOr(templateRow(TMId), &CardExtendRow::card, 0);
}

int QZGetCardMonsterCardExtendId(int TMId) {
    return columnOr(meskar_resconf::monster.find(TMId), &MonsterLook::card, CardExtendRow::monsterFallbackId);
}

int QZGetCardDataStar(int TMId) {
    if (isItemId(TMId))
        return columnOr(meskar_item.item.find(TMId), &ItemRow::star, 0);
    if (isEquipId(TMId))
        return columnOr(meskar_equip.equipextend.find(TMId), &EquipExtendRow::star, 1);
    // A monster takes its star from the card template that its look row names.
    return columnOr(templateRow(isMonsterId(TMId) ? QZGetCardMonsterCardExtendId(TMId) : TMId), &CardExtendRow::star,
                    1);
}

int QZGetCardDataStarLimit(int TMId) {
    return columnOr(baseRow(TMId), &CardRow::starLimit, 1);
}

int QZGetCardDataCamp(int TMId) {
    // The monster sheet is asked first, so for an id found in both sheets the monster's value
    // wins.
    if (const MonsterRow* monster = meskar_monster.monster.find(TMId))
        return monster->camp;
    return columnOr(baseRow(TMId), &CardRow::camp, Camp::wei);
}

int QZGetCardDataClass(int TMId) {
    if (const MonsterRow* monster = meskar_monster.monster.find(TMId))
        return monster->class_;
    return columnOr(baseRow(TMId), &CardRow::class_, CardClass::strategist);
}

int QZGetCardDataGender(int TMId) {
    return columnOr(baseRow(TMId), &CardRow::gender, 1);
}

int QZGetCardDataType(int TMId) {
    return columnOr(baseRow(TMId), &CardRow::type, CardRow::ordinaryType);
}

int QZGetCardDataPrice(int TMId) {
    if (isItemId(TMId))
        return columnOr(meskar_item.item.find(TMId), &ItemRow::sell, 0);
    if (isEquipId(TMId)) {
        // The price stands on the base equipment that the extend row names. Both lookups end in a
        // fallback row, so unknown equipment gets that row's price, whereas an unknown item or
        // card gets 0.
        const int base = meskar_equip.equipextend.findOr(TMId, EquipExtendRow::fallbackId).equip;
        return meskar_equip.equip.findOr(base, EquipRow::fallbackId).sell;
    }
    return columnOr(baseRow(TMId), &CardRow::sell, 0);
}

int QZGetCardDataBaseHp(int TMId) {
    return columnOr(baseRow(TMId), &CardRow::hp, 0);
}

int QZGetCardDataBaseAt(int TMId) {
    return columnOr(baseRow(TMId), &CardRow::at, 0);
}

double QZGetCardDataHpCoeffcient(int TMId) {
    return columnOr(templateRow(TMId), &CardExtendRow::hpCoeffcient, 0);
}

double QZGetCardDataAtCoefficient(int TMId) {
    return columnOr(templateRow(TMId), &CardExtendRow::atCoefficient, 0);
}

double QZGetCardDataHp(int TMId, int lv) {
    // Growth starts after level 1: a base of 500 with a coefficient of 20 gives 500 at level 1 and
    // 680 at level 10. The fraction is kept.
    return QZGetCardDataBaseHp(TMId) + QZGetCardDataHpCoeffcient(TMId) * (lv - 1.0);
}

double QZGetCardDataAt(int TMId, int lv) {
    return QZGetCardDataBaseAt(TMId) + QZGetCardDataAtCoefficient(TMId) * (lv - 1.0);
}

int QZGetCardSkillHpAdd(int TMId, int lv, int skillLv) {
    return passiveBonus(TMId, AttributeId::life, QZGetCardDataHp(TMId, lv), skillLv);
}

int QZGetCardSkillAtAdd(int TMId, int lv, int skillLv) {
    return passiveBonus(TMId, AttributeId::attack, QZGetCardDataAt(TMId, lv), skillLv);
}

int QZGetCardSelfHpAddDis(int TMId, int lv, int skillLv) {
    return QZGetCardSkillHpAdd(TMId, lv, skillLv);
}

int QZGetCardSelfAtAddDis(int TMId, int lv, int skillLv) {
    return QZGetCardSkillAtAdd(TMId, lv, skillLv);
}

int QZGetCardDataCapacity(int TMId) {
    return columnOr(starRow(TMId), &CardStarRow::capacity, 0);
}

int QZGetCardDataBaseExp(int TMId) {
    return columnOr(starRow(TMId), &CardStarRow::baseExp, 0);
}

int QZGetCardDataLevelLimit(int TMId) {
    return columnOr(starRow(TMId), &CardStarRow::lvLimit, 0);
}

int QZGetCardDataBaseLv(int TMId) {
    // Reads the level limit of the star below, so a card of star 3 gets the limit of star 2;
    // without a lower row the result is 0.
    return columnOr(meskar_cardlv.cardstar.find(QZGetCardDataStar(TMId) - 1), &CardStarRow::lvLimit, 0);
}

int QZGetCardDataRebornCost(int TMId) {
    return columnOr(starRow(TMId), &CardStarRow::rebornCost, 0);
}

int QZGetCardDataExp(int lv, std::optional<int> TMId) {
    // A row holds the total needed to leave its level, so the total for reaching level 10 stands
    // in row 9. Level 1 needs nothing, and a level whose preceding row is missing also gives 0.
    const CardLevelRow* row = lv > 1 ? meskar_cardlv.cardlv.find(lv - 1) : nullptr;
    return row ? row->totalExp(tierOf(TMId)) : 0;
}

int QZGetCardDataExpSrcLvToDesLv(int srcLv, int desLv, std::optional<int> TMId) {
    // Checked up front because a missing row would otherwise count as a total of 0 and distort the
    // difference. A `desLv` below `srcLv` gives a negative result.
    if (!meskar_cardlv.cardlv.contains(srcLv) || !meskar_cardlv.cardlv.contains(desLv))
        return 0;
    return QZGetCardDataExp(desLv, TMId) - QZGetCardDataExp(srcLv, TMId);
}

int QZGetCardLvByExp(int64_t exp, std::optional<int> TMId) {
    const int tier = tierOf(TMId);
    int level = 1;
    for (const CardLevelRow& row : meskar_cardlv.cardlv) {
        // The last row that fits wins, which relies on rows in ascending order. With totals of 100
        // and 250 in rows 1 and 2, 249 gives level 2 and 250 gives level 3. The card's level limit
        // plays no part here.
        if (row.totalExp(tier) <= exp)
            level = row.id + 1;
    }
    return level;
}

int QZGetCardLvByExpToDesLv(int srcLv, int64_t exp, int TMId) {
    const int tier = tierOf(TMId);
    const int cap = QZGetCardDataLevelLimit(TMId);
    int level = srcLv;
    // Here `exp` counts from the start of `srcLv`, and each level's cost is taken off in turn.
    // With costs of 100 and 150 for levels 1 and 2, 249 from level 1 ends at 2 and 250 at 3, if
    // the cap allows. A `srcLv` at or above the cap comes back unchanged.
    for (; level < cap; ++level) {
        const CardLevelRow* row = meskar_cardlv.cardlv.find(level);
        if (!row || row->nextExp(tier) > exp)
            break;
        exp -= row->nextExp(tier);
    }
    return level;
}

int cardSwallowExp(int TMId, int level, int exp) {
    const double gathered = static_cast<double>(QZGetCardDataExpSrcLvToDesLv(1, level, TMId)) + exp;
    // The base experience counts in full and only the gathered part is cut: a base of 50 with 1005
    // gathered gives 50 + 301 = 351.
    return QZGetCardDataBaseExp(TMId) + floorToInt(gathered * swallowedExpShare);
}

std::optional<int> QZGetCardNextTMId(int TMId) {
    if (const CardExtendRow* row = templateRow(TMId)) {
        // The next form is the same base card one star higher. Only an id that is no template goes
        // on to the item sheet below.
        const CardExtendRow* next = meskar_cardlv.findTemplate(row->card, row->star + 1);
        return next ? std::optional(next->id) : std::nullopt;
    }
    const ItemRow* item = meskar_item.item.find(TMId);
    return item && item->order == 1 && item->target ? std::optional(item->target->id) : std::nullopt;
}

std::vector<GoodsPair> QZGetCardPromoteMaterial(int TMId) {
    return columnOr(templateRow(TMId), &CardExtendRow::material, {});
}

std::vector<int> QZGetCardSkillIdTable(int TMId) {
    return columnOr(templateRow(TMId), &CardExtendRow::skill, {});
}

int QZGetCardSkillId(int TMId) {
    int active = card_skill_min_id;
    for (const int skillId : QZGetCardSkillIdTable(TMId)) {
        // The last skill in the card-skill range wins; if there is none, `card_skill_min_id` is
        // returned.
        if (isCardSkillId(skillId))
            active = skillId;
    }
    return active;
}

const SkillRow& QZGetSkillDB(int skillId) {
    return meskar_skill.skill.findOr(skillId, SkillRow::fallbackId);
}

double QZGetCardSkillHurt(int TMId, int lv) {
    // Uses `find` rather than `QZGetSkillDB`, so an unknown skill gives 0 and not the figures of
    // the fallback row.
    const SkillRow* skill = meskar_skill.skill.find(QZGetCardSkillId(TMId));
    return skill ? atSkillLevel(skill->coeffcient.last(), *skill, lv) : 0;
}

double QZGetSkillValue(int skillId, int skillLv) {
    const SkillRow* skill = meskar_skill.skill.find(skillId);
    return skill ? atSkillLevel(skill->effectValue.value, *skill, skillLv) : 0;
}

double passiveShare(int skillId, int attribute, int skillLv) {
    const SkillRow& skill = QZGetSkillDB(skillId);
    // A skill that fails one of these tests adds 0, which lets `passiveBonus` run over all of a
    // card's skills without sorting them first.
    const bool applies = skill.Type == SkillType::Passive && skill.chooseMode == ChooseMode::Self &&
                         skill.effectType == EffectType::Attribute && skill.effectValue.attribute == attribute;
    return applies ? QZGetSkillValue(skillId, skillLv) : 0;
}

int QZGetCardSkillUpExp(int lv) {
    const auto& levels = meskar_studies.skilllv;
    // Levels below 1 cost what level 1 does, and a level without a row costs what the last row
    // says.
    return levels.findOr(std::max(lv, 1), levels.back().id).exp;
}

int QZGetCardSkillUpExpSrcLvToDesLv(int srcLv, int desLv) {
    if (!meskar_studies.skilllv.contains(srcLv) || !meskar_studies.skilllv.contains(desLv))
        return 0;
    int sum = 0;
    // Adds the cost of each level that is left, so going from 2 to 4 takes the costs of 2 and 3.
    // Equal or falling levels give 0.
    for (int level = srcLv; level < desLv; ++level)
        sum += QZGetCardSkillUpExp(level);
    return sum;
}

int skillLevelReached(int srcLv, int64_t exp) {
    int level = srcLv;
    // The limit has to be tested here: past the table the cost stays at the last row's figure, so
    // a large `exp` would go on raising the level.
    for (; level < QZGetSkillLimit() && QZGetCardSkillUpExp(level) <= exp; ++level)
        exp -= QZGetCardSkillUpExp(level);
    return level;
}

SkillBarrier skillBarrier(int TMId, int skillLv) {
    // Tested first, so a skill held by both barriers reports the level cap, which a higher star
    // would not lift.
    if (skillLv >= QZGetSkillLimit())
        return SkillBarrier::levelCap;
    // A skill can rise only as far as the card's star: on a card of star 3, level 2 is free to
    // rise and level 3 is held.
    return skillLv >= QZGetCardDataStar(TMId) ? SkillBarrier::star : SkillBarrier::none;
}
