/*
 * Answers questions about card and item templates by reading one column of a sheet, with a set
 * value where the row is missing. Looks and texts come from the resconf sheets by template id,
 * while a card's figures come from the card sheet by its card index. The functions that take a
 * dynamic id fetch the owned card first and then apply the template formulas to its level and
 * skills.
 */
#include "model/cards/card_lookups.h"

#include <algorithm>
#include <span>

#include "base/format.h"
#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/row_search.h"
#include "data/tables/card.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/item.h"
#include "model/cards/card_store.h"
#include "model/equipment/equip_lookups.h"

namespace {

// The order is that of the codes, since nameOfCode indexes by a code's distance from the first
// one.
constexpr std::string_view classNames[] = {"不限职业", "猛将", "神谋", "魁星", "神医", "鬼策"};
constexpr std::string_view campNames[] = {"不限阵营", "魏国", "蜀国", "吴国", "群雄"};
constexpr std::string_view genderNames[] = {"男", "女"};
constexpr const char* ratingPictures[] = {"newRes/uiWord/C.png", "newRes/uiWord/B.png", "newRes/uiWord/A.png",
                                          "newRes/uiWord/S.png"};

/// The name of a code in a list that starts at `firstCode`; "" outside it.
std::string nameOfCode(std::span<const std::string_view> names, int firstCode, int code) {
    // The genders start at 1, so code 2 gives index 1, the second name, while 0 and 3 give an
    // empty text.
    if (code < firstCode || code - firstCode >= std::ssize(names))
        return {};
    return NSLocalizedString(names[static_cast<size_t>(code - firstCode)], "卡牌系统");
}

const CardRow* baseCard(int TMId) {
    // The sheet is keyed by card index, not by template id, so the id must be converted before the
    // search.
    return meskar_card.card.find(QZGetCardIndex(TMId));
}

std::string cardText(int TMId, std::string CardLook::*column) {
    return columnOr(meskar_resconf::card.find(TMId), column, "");
}

// Life from level and skills alone, at any level. The skill level stays the card's own, so two
// calls with different levels differ only by what the level brings.
double selfHpAt(const RoleCard& card, int lv) {
    return QZGetCardDataHp(card.id, lv) + QZGetCardSkillHpAdd(card.id, lv, card.skillLevel);
}

double selfAttackAt(const RoleCard& card, int lv) {
    return QZGetCardDataAt(card.id, lv) + QZGetCardSkillAtAdd(card.id, lv, card.skillLevel);
}

} // namespace

std::string QZGetCardDataDesc(int TMId) {
    if (isItemId(TMId))
        return QZGetItemCardDataDesc(TMId);
    if (isEquipId(TMId))
        return QZGetCardDataEquipDesc(TMId);
    // Whatever is neither item nor equipment is taken for a card; an id without a row gives an
    // empty text.
    return QZGetRoleCardDesc(TMId);
}

std::string QZGetRoleCardDesc(int TMId) {
    return cardText(TMId, &CardLook::desc);
}

std::string QZGetCardSource(int TMId) {
    return cardText(TMId, &CardLook::source);
}

std::string QZGetCardSkillName(int TMId) {
    return cardText(TMId, &CardLook::activeSkill);
}

std::string QZGetCardPassiveSkillName(int TMId) {
    return cardText(TMId, &CardLook::passiveSkill);
}

bool QZGetCardRecommend(int TMId) {
    return columnOr(meskar_resconf::card.find(TMId), &CardLook::recommend, 0) == 1;
}

std::string QZGetCardDataCampPicPath(int TMId) {
    const int camp = columnOr(baseCard(TMId), &CardRow::camp, Camp::any);
    // A card without a faction, or without a row, shows the emblem of Camp::qun, as no picture is
    // chosen for "any".
    return formatText("newRes/ui/vocation_%d.png", camp == Camp::any ? Camp::qun : camp);
}

std::string QZGetCardClassStr(int TMId) {
    return nameOfCode(classNames, CardClass::any, QZGetCardDataClass(TMId));
}

std::string QZGetCardCampStr(int TMId) {
    return nameOfCode(campNames, Camp::any, QZGetCardDataCamp(TMId));
}

std::string QZGetCardGender(int TMId) {
    return nameOfCode(genderNames, 1, QZGetCardDataGender(TMId));
}

int QZGetCardEvaluateLevel(int TMId) {
    const int rating = columnOr(baseCard(TMId), &CardRow::combatRating, 1);
    // A rating outside the pictures falls back to 1 rather than to the nearest: 5 gives 1, not 4.
    // QZGetCardEvaluateRes relies on this range for its index.
    return rating >= 1 && rating <= std::ssize(ratingPictures) ? rating : 1;
}

std::string QZGetCardEvaluateRes(int TMId) {
    return ratingPictures[QZGetCardEvaluateLevel(TMId) - 1];
}

int QZGetCardSwallowExp(int dynamicId) {
    const RoleCard card = QZGetCardByDynamicId(dynamicId);
    return cardSwallowExp(card.id, card.level, card.exp);
}

int QZGetCardSkillUpToDesLv(int dynamicId, int64_t addExp) {
    const RoleCard* card = findRoleCard(dynamicId);
    // An unknown card gives 0. The sum is worked out in 64 bits because the added experience may
    // be large.
    return card ? skillLevelReached(card->skillLevel, card->skillExp + addExp) : 0;
}

double QZGetCardSelfHpAdd(int dynamicId) {
    const RoleCard card = QZGetCardByDynamicId(dynamicId);
    return selfHpAt(card, card.level);
}

double QZGetCardSelfAtAdd(int dynamicId) {
    const RoleCard card = QZGetCardByDynamicId(dynamicId);
    return selfAttackAt(card, card.level);
}

double QZGetCardTotalHpRiseToLv(int dynamicId, int lv) {
    const RoleCard card = QZGetCardByDynamicId(dynamicId);
    // Only the card's own share is worked out anew; whatever else is in the stored total is
    // carried over unchanged. With a total of 1000 and an own share that goes from 400 to 460, the
    // result is 1060.
    return card.hp + (selfHpAt(card, lv) - selfHpAt(card, card.level));
}

double QZGetCardTotalAtRiseToLv(int dynamicId, int lv) {
    const RoleCard card = QZGetCardByDynamicId(dynamicId);
    return card.atk + (selfAttackAt(card, lv) - selfAttackAt(card, card.level));
}

const ItemRow& QZGetItemCardDB(int TMId) {
    // A missing row is replaced by the fallback item's, so the caller always gets a whole row. The
    // single-column getters below search without that fallback and give a neutral value of their
    // own.
    return QZGetItemDB().findOr(TMId, ItemRow::fallbackId);
}

const ItemLook& QZGetItemResource(int TMId) {
    return meskar_resconf::item.findOr(TMId, ItemLook::fallbackId);
}

const Sheet<ItemRow>& QZGetItemDB() {
    return meskar_item.item;
}

int QZGetItemCardDataEffect(int id) {
    return columnOr(QZGetItemDB().find(id), &ItemRow::effect, 0);
}

int QZGetItemCardDataEffectType(int id) {
    return QZGetItemType(id);
}

int QZGetItemType(int TMId) {
    // An item without a row counts as star material, so a test for another type, such as the one
    // for experience pills, leaves it out.
    return columnOr(QZGetItemDB().find(TMId), &ItemRow::type, ItemType::starMaterial);
}

int QZGetItemCardDataQuality(int id) {
    return columnOr(QZGetItemDB().find(id), &ItemRow::quality, Quality::white);
}

int QZGetItemCardDataPrice(int id) {
    return columnOr(QZGetItemDB().find(id), &ItemRow::sell, 0);
}

int QZGetItemCardDataStar(int id) {
    return columnOr(QZGetItemDB().find(id), &ItemRow::star, 0);
}

// An item without a row is named, and sourced, "0".
std::string QZGetItemCardDataName(int id) {
    return columnOr(QZGetItemDB().find(id), &ItemRow::name, "0");
}

std::string QZGetItemCardDataSource(int id) {
    return columnOr(QZGetItemDB().find(id), &ItemRow::source, "0");
}

std::string QZGetItemCardDataDesc(int id) {
    return columnOr(meskar_resconf::item.find(id), &ItemLook::use, "");
}

std::optional<std::string> QZGetItemCardTextImage(int id) {
    const ItemLook* look = meskar_resconf::item.find(id);
    // An empty optional tells a missing row from a picture, where the path prefix alone would look
    // like a valid result.
    return look ? std::optional(QZGetResConfPrePath() + look->wordArt) : std::nullopt;
}

int QZGetItemSuperPosition(int itemId) {
    // The floor of 1 matters to the bag's list, which takes this many units off a stack per entry
    // and would make no progress with 0.
    return std::max(QZGetItemCardDB(itemId).maxStack, 1);
}

bool QZGetItemIsBag(int itemId) {
    // An item without a row follows the fallback item's setting.
    return QZGetItemCardDB(itemId).isBag == 1;
}
