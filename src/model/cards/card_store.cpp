/*
 * Keeps the player's cards in one map by dynamic id and answers questions about them. Server texts
 * are split into integer records, turned into RoleCard values and stored through setCardData,
 * which also removes cards. The getters go through storedCard and mostly hand out copies or single
 * fields. What a card wears is noted on the card itself, beside the equipment cache, so changes to
 * worn pieces have to keep both in step.
 */
#include "model/cards/card_store.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "data/card_formulas.h"
#include "data/tables/resconf/card.h"
#include "model/cards/team_roster.h"
#include "model/equipment/equip_lookups.h"
#include "model/equipment/equip_records.h"

// A default RoleCard has role_card_min_id, and QZGetCardByDynamicId gives that for a card that is
// not owned. The build stops if the two constants drift apart.
static_assert(role_card_min_id == CardLook::fallbackId, "a card without a template looks like the fallback card");

GameState<std::map<int, RoleCard>> data_role_card;

namespace {

// One more than the highest index that cardOfFields reads, which it does without a check of its
// own.
constexpr size_t cardTextFields = 9;

// The text's order is not the struct's: the template id comes before the dynamic id, and the lock
// stands between skill level and skill experience. Fields 101, 7, 12, 340, 2, 1, 50, 900, 210 give
// card 7 of template 101 at level 12, locked, with 900 life and 210 attack. The team mark and the
// worn pieces are not in the text and keep their defaults.
RoleCard cardOfFields(const std::vector<int>& fields) {
    return {.dynamicId = fields[1],
            .id = fields[0],
            .level = fields[2],
            .exp = fields[3],
            .skillLevel = fields[4],
            .skillExp = fields[6],
            .hp = fields[7],
            .atk = fields[8],
            .isLock = fields[5] != 0};
}

// Uses find, as operator[] would add a card for every unknown id. The pointer goes bad once its
// entry is erased; a replaced card is overwritten in place.
RoleCard* storedCard(int dynamicId) {
    const auto found = data_role_card->find(dynamicId);
    return found == data_role_card->end() ? nullptr : &found->second;
}

template <class Value>
std::optional<Value> fieldOf(int dynamicId, Value RoleCard::*field) {
    const RoleCard* card = storedCard(dynamicId);
    return card ? std::optional(card->*field) : std::nullopt;
}

/// Removes a card's first entry whose field has the value, and gives it.
std::optional<WornEquip> takeWorn(int cardId, int WornEquip::*field, int value) {
    RoleCard* card = storedCard(cardId);
    if (!card)
        return std::nullopt;
    const auto found = std::ranges::find(card->equips, value, field);
    if (found == card->equips.end())
        return std::nullopt;
    // Copied before the erase, which shifts later pieces into this place.
    const WornEquip taken = *found;
    card->equips.erase(found);
    return taken;
}

} // namespace

void clearCardData() {
    data_role_card.clear();
}

void setCardData(int dynamicId, std::optional<RoleCard> record) {
    if (!record) {
        data_role_card->erase(dynamicId);
        return;
    }
    // Overrides the id in the record, so that a card's own id always agrees with its key.
    record->dynamicId = dynamicId;
    (*data_role_card)[dynamicId] = std::move(*record);
}

void getRoleCard(std::string_view text) {
    for (const std::vector<int>& fields : splitIntRecords(text, cardTextFields)) {
        RoleCard card = cardOfFields(fields);
        // Has to come before setCardData, which replaces the old record and its list of worn
        // pieces with it. A new card gets an empty list.
        card.equips = QZGetHasWearEquip(card.dynamicId);
        setCardData(card.dynamicId, card);
    }
    // Runs once after all records are stored, also when the text yields none. The cards just taken
    // have isTeam false until then.
    card_team_dataFunc::compareCard();
}

void delRoleCard(std::string_view text) {
    for (const std::string_view piece : splitText(text, '|')) {
        if (const auto dynamicId = parseInt(piece))
            setCardData(*dynamicId, std::nullopt);
    }
}

const RoleCard* findRoleCard(int dynamicId) {
    return storedCard(dynamicId);
}

std::vector<RoleCard> QZGetRoleCardDataTaTble() {
    std::vector<RoleCard> cards;
    cards.reserve(data_role_card->size());
    // The map's order makes the list ascend by dynamic id.
    for (const auto& [dynamicId, card] : *data_role_card)
        cards.push_back(card);
    return cards;
}

std::optional<RoleCard> QZGetRoleCardDataTag(int dynamicId) {
    const RoleCard* card = storedCard(dynamicId);
    return card ? std::optional(*card) : std::nullopt;
}

RoleCard QZGetCardByDynamicId(int dynamicId) {
    return QZGetRoleCardDataTag(dynamicId).value_or(RoleCard{.dynamicId = dynamicId});
}

std::optional<int> QZGetRoleCardTMId(int dynamicId) {
    return fieldOf(dynamicId, &RoleCard::id);
}

std::optional<int> QZGetRoleCardExp(int dynamicId) {
    return fieldOf(dynamicId, &RoleCard::exp);
}

std::optional<int> QZGetRoleCardLevel(int dynamicId) {
    return fieldOf(dynamicId, &RoleCard::level);
}

std::optional<bool> QZGetRoleCardLockState(int dynamicId) {
    return fieldOf(dynamicId, &RoleCard::isLock);
}

int QZGetRoleCardSkillExp(int dynamicId) {
    return fieldOf(dynamicId, &RoleCard::skillExp).value_or(0);
}

int QZGetRoleCardSkillLevel(int dynamicId) {
    return fieldOf(dynamicId, &RoleCard::skillLevel).value_or(0);
}

int QZGetCardDataTotalHp(int dynamicId) {
    return fieldOf(dynamicId, &RoleCard::hp).value_or(0);
}

int QZGetCardDataTotalAt(int dynamicId) {
    return fieldOf(dynamicId, &RoleCard::atk).value_or(0);
}

// First means the lowest dynamic id, not the highest level: with card 5 at level 3 and card 9 at
// level 40 of one template, this gives 3.
std::optional<int> QZGetCardLevelWithTMId(int TMId) {
    for (const auto& [dynamicId, card] : *data_role_card) {
        if (card.id == TMId)
            return card.level;
    }
    return std::nullopt;
}

int QZGetCardDataTotalCapacity(int dynamicId) {
    const RoleCard* card = storedCard(dynamicId);
    if (!card)
        return 0;
    int cost = QZGetCardDataCapacity(card->id);
    // The pet's cost counts too: a card of 10 with pieces of 2 and 3 costs 15.
    for (const WornEquip& worn : card->equips)
        cost += QZGetCardEquipCapacity(worn.TMId);
    return cost;
}

void QZCardDataInsertCardEquip(int cardId, int equipId) {
    RoleCard* card = storedCard(cardId);
    const ProtEquip* equip = QZEquipCacheGetEquip(equipId);
    // The position is copied from the cache, so the cached piece needs its new wearPos before this
    // call. Nothing happens if the card or the piece is unknown.
    if (card && equip)
        card->equips.push_back({.equipId = equipId, .wearPos = equip->wearPos, .TMId = equip->TMId});
}

void QZCardDataDeleteCardEquip(int cardId, int equipId) {
    // Leaves the cached piece as it is, unlike QZCardDataDeleteEquipOnWearPos.
    takeWorn(cardId, &WornEquip::equipId, equipId);
}

void QZCardDataDeleteEquipOnWearPos(int cardId, int wearPos) {
    const std::optional<WornEquip> taken = takeWorn(cardId, &WornEquip::wearPos, wearPos);
    // The card has let go of the piece by now, even if the cache does not know it.
    if (ProtEquip* equip = taken ? QZEquipCacheGetEquip(taken->equipId) : nullptr) {
        equip->roleCardDynamicId = 0;
        equip->wearPos = 0;
    }
}

std::vector<WornEquip> QZGetHasWearEquip(int dynamicId) {
    const RoleCard* card = storedCard(dynamicId);
    return card ? card->equips : std::vector<WornEquip>{};
}

int QZGetCardCharWearingEquipNum(int cardId) {
    const auto isEquipment = [](const WornEquip& worn) { return worn.wearPos < EquipPart::pet; };
    return static_cast<int>(std::ranges::count_if(QZGetHasWearEquip(cardId), isEquipment));
}

WornEquip QZGetCardDataEquipByWearpos(int dynamicId, int wearPos) {
    for (const WornEquip& worn : QZGetHasWearEquip(dynamicId)) {
        if (worn.wearPos == wearPos)
            return worn;
    }
    // An empty position keeps the one asked for, with both ids at -1.
    return {.wearPos = wearPos};
}

std::vector<int> QZGetCardDataOpenEquipBoxs() {
    // Four pieces and the pet, in line with the 4 of QZGetCardDataMaxEquipNum, which leaves the
    // pet out.
    return {EquipPart::head, EquipPart::weapon, EquipPart::amulet, EquipPart::clothes, EquipPart::pet};
}
