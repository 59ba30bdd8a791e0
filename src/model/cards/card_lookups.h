#pragma once

#include <optional>
#include <string>

#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/tables/item.h"

struct ItemLook;

// The texts and pictures of card and item templates, and the formulas that start from an owned card. The formulas of
// a bare template are in data/card_formulas.h. A missing row gives a neutral value.

constexpr bool QZIsRoleCard(int TMId) {
    return isRoleCardId(TMId);
}
constexpr bool QZIsItemCard(int TMId) {
    return isItemId(TMId);
}

/// The description of an item, a card or a piece of equipment.
std::string QZGetCardDataDesc(int TMId);
/// A card's description, and where it is found.
std::string QZGetRoleCardDesc(int TMId);
std::string QZGetCardSource(int TMId);
/// The names of a card's active and passive skills.
std::string QZGetCardSkillName(int TMId);
std::string QZGetCardPassiveSkillName(int TMId);
/// Whether a card is one of the famous ones.
bool QZGetCardRecommend(int TMId);
/// The emblem of a card's faction.
std::string QZGetCardDataCampPicPath(int TMId);
/// The shown names of a card's class, faction and gender.
std::string QZGetCardClassStr(int TMId);
std::string QZGetCardCampStr(int TMId);
std::string QZGetCardGender(int TMId);
/// A card's rating, 1 (C) to 4 (S), and its picture.
int QZGetCardEvaluateLevel(int TMId);
std::string QZGetCardEvaluateRes(int TMId);

/// The experience that an owned card gives when consumed.
int QZGetCardSwallowExp(int dynamicId);
/// The skill level that an owned card reaches with more skill experience.
int QZGetCardSkillUpToDesLv(int dynamicId, int64_t addExp);
/// An owned card's life and attack from its level and its own passive skills.
double QZGetCardSelfHpAdd(int dynamicId);
double QZGetCardSelfAtAdd(int dynamicId);
/// The total life and attack that an owned card would have at another level.
double QZGetCardTotalHpRiseToLv(int dynamicId, int lv);
double QZGetCardTotalAtRiseToLv(int dynamicId, int lv);

/// An item's row and its texts, or those of the fallback item.
const ItemRow& QZGetItemCardDB(int TMId);
const ItemLook& QZGetItemResource(int TMId);
const Sheet<ItemRow>& QZGetItemDB();
/// The card experience of a pill, or the skill experience of a book.
int QZGetItemCardDataEffect(int id);
/// An item's ItemType, under both of its names.
int QZGetItemCardDataEffectType(int id);
int QZGetItemType(int TMId);
/// One column of an item.
int QZGetItemCardDataQuality(int id);
int QZGetItemCardDataPrice(int id);
int QZGetItemCardDataStar(int id);
std::string QZGetItemCardDataName(int id);
std::string QZGetItemCardDataSource(int id);
std::string QZGetItemCardDataDesc(int id);
/// An item's name as a picture.
std::optional<std::string> QZGetItemCardTextImage(int id);
/// The most units of an item that one place of the bag holds, at least 1.
int QZGetItemSuperPosition(int itemId);
/// Whether an item takes room in the card bag.
bool QZGetItemIsBag(int itemId);
