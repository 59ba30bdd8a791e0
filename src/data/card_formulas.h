#pragma once

#include <optional>
#include <vector>

#include "data/goods.h"

struct SkillRow;

// What follows from a template id and the tables alone. The screens preview with these figures and the server rules
// with them. A missing row gives a neutral value.

/// The base card index; 0 without a row.
int QZGetCardIndex(int TMId);
/// The card template whose row stands for a monster.
int QZGetCardMonsterCardExtendId(int TMId);
/// The star of an item (0 without a row), card, monster or equipment; otherwise 1.
int QZGetCardDataStar(int TMId);
/// The highest star of a card; otherwise 1.
int QZGetCardDataStarLimit(int TMId);
/// The faction and the class of a card or monster; otherwise 101 and 202.
int QZGetCardDataCamp(int TMId);
int QZGetCardDataClass(int TMId);
/// The gender and the kind of a card; otherwise 1.
int QZGetCardDataGender(int TMId);
int QZGetCardDataType(int TMId);
/// The silver paid for an item, card or equipment.
int QZGetCardDataPrice(int TMId);

/// Life and attack at level 1, and their growth per level.
int QZGetCardDataBaseHp(int TMId);
int QZGetCardDataBaseAt(int TMId);
double QZGetCardDataHpCoeffcient(int TMId);
double QZGetCardDataAtCoefficient(int TMId);
/// The bare life and attack at a level, not rounded.
double QZGetCardDataHp(int TMId, int lv);
double QZGetCardDataAt(int TMId, int lv);
/// What a card's own passive skills add to them, rounded down.
int QZGetCardSkillHpAdd(int TMId, int lv, int skillLv);
int QZGetCardSkillAtAdd(int TMId, int lv, int skillLv);
/// The same two bonuses, as a screen that shows them apart from the bare figures asks for them.
int QZGetCardSelfHpAddDis(int TMId, int lv, int skillLv);
int QZGetCardSelfAtAddDis(int TMId, int lv, int skillLv);

/// The leadership cost of the bare card.
int QZGetCardDataCapacity(int TMId);
/// The experience that a level-1 card gives when consumed.
int QZGetCardDataBaseExp(int TMId);
/// The level cap of the template's star, and that of the star below (0 at star 1).
int QZGetCardDataLevelLimit(int TMId);
int QZGetCardDataBaseLv(int TMId);
/// The diamonds that a rebirth costs.
int QZGetCardDataRebornCost(int TMId);

/// The experience from level 1 to `lv`. Without a template these use the first curve.
int QZGetCardDataExp(int lv, std::optional<int> TMId = {});
/// The experience between two levels; 0 when either has no row.
int QZGetCardDataExpSrcLvToDesLv(int srcLv, int desLv, std::optional<int> TMId = {});
/// The level that experience counted from level 1 reaches.
int QZGetCardLvByExp(int64_t exp, std::optional<int> TMId = {});
/// The level, at most the cap, that experience counted from the start of `srcLv` reaches.
int QZGetCardLvByExpToDesLv(int srcLv, int64_t exp, int TMId);
/// The experience that a card gives when consumed; `exp` is what it has within its level.
int cardSwallowExp(int TMId, int level, int exp);

/// What a star-up makes of a card or an item, if anything.
std::optional<int> QZGetCardNextTMId(int TMId);
/// What a card's star-up consumes, one unit per entry.
std::vector<GoodsPair> QZGetCardPromoteMaterial(int TMId);

/// What a team's leader fights with, as a multiple of its own life and attack.
inline constexpr double leaderBonus = 1.1;

/// A card's normal attack, active skill and passives.
std::vector<int> QZGetCardSkillIdTable(int TMId);
/// A card's active skill; 7011 when it has none.
int QZGetCardSkillId(int TMId);
/// The highest skill level.
constexpr int QZGetSkillLimit() {
    return 10;
}
/// A skill's row, or that of skill 7001.
const SkillRow& QZGetSkillDB(int skillId);
/// The strength of a card's active skill at a skill level, as a share of its attack.
double QZGetCardSkillHurt(int TMId, int lv);
/// The strength of a passive skill at a skill level.
double QZGetSkillValue(int skillId, int skillLv);
/// The share that a skill adds to its own bearer's attribute; 0 unless it is such a passive.
double passiveShare(int skillId, int attribute, int skillLv);
/// The skill experience from a skill level to the next, and between two skill levels (0 when either has no row).
int QZGetCardSkillUpExp(int lv);
int QZGetCardSkillUpExpSrcLvToDesLv(int srcLv, int desLv);
/// The skill level that skill experience counted from the start of `srcLv` reaches.
int skillLevelReached(int srcLv, int64_t exp);

/// What keeps a card's skill from being fed: the highest level, or a level that has caught up with the card's star.
enum class SkillBarrier { none, levelCap, star };
SkillBarrier skillBarrier(int TMId, int skillLv);
