/*
 * Holds the owned equipment by dynamic id and keeps the cards' own lists of worn pieces in step
 * with it. Who wears a piece is recorded twice, in the record's `roleCardDynamicId` and on the
 * card, so a change of wearer has to go through the functions here that update both. The queries
 * filter the cache into copies. The sort functions turn each record or card into a row of numbers
 * and compare those.
 */
#include "model/equipment/equip_cache.h"

#include <algorithm>
#include <array>

#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/equip_formulas.h"
#include "model/equipment/equip_lookups.h"

namespace {

template <class Condition>
std::vector<ProtEquip> equipsWhere(Condition isWanted) {
    std::vector<ProtEquip> records;
    for (const auto& [dynamicId, record] : *equipArray_equipCaches) {
        if (isWanted(record))
            records.push_back(record);
    }
    return records;
}

int partOf(const ProtEquip& record) {
    return QZGetCardDataEquipWearPart(record.TMId);
}

int potentialOf(const ProtEquip& record) {
    return QZGetCardDataEquipPotential(record.TMId);
}

/// Keys compare number by number, and the lower goes first.
using SortKey = std::array<int64_t, 6>;

// Negating a value makes the larger one sort first. In 64 bits even the lowest int can be negated.
constexpr int64_t highestFirst(int64_t value) {
    return -value;
}

// A worn piece starts with -1 and an unworn one with 0, so a worn piece of potential 3, {-1, -3,
// ...}, precedes an unworn one of potential 9, {0, -9, ...}. The dynamic id comes last and settles
// ties. Unused places at the end of a key are zero and do not affect the order.
SortKey bagKey(const ProtEquip& record) {
    return {highestFirst(QZEquipIsWear(record)), highestFirst(potentialOf(record)), partOf(record),
            highestFirst(record.lv), record.dynamicId};
}

// An unworn piece has no positive wearer id, so the worn ones come first, grouped by wearer from
// the highest id down.
SortKey slotKey(const ProtEquip& record) {
    return {highestFirst(record.roleCardDynamicId), highestFirst(potentialOf(record)), highestFirst(record.lv),
            record.dynamicId};
}

// Unlike in bagKey(), quality outranks potential here, and the part counts only after the level.
SortKey riseKey(const ProtEquip& record) {
    return {highestFirst(QZEquipIsWear(record)),
            highestFirst(QZGetCardDataQuality(record.TMId)),
            highestFirst(potentialOf(record)),
            highestFirst(record.lv),
            partOf(record),
            record.dynamicId};
}

SortKey heroKey(const RoleCard& card) {
    return {highestFirst(card.isTeam), highestFirst(QZGetCardDataStar(card.id)),
            highestFirst(QZGetCardDataStarLimit(card.id)), highestFirst(card.level), card.dynamicId};
}

} // namespace

void QZEquipCacheAddEquip(const ProtEquip& record) {
    // emplace() keeps an existing record, so the old one has to go first. Its removal also takes
    // the piece off the card that wore it.
    QZEquipCacheDeleteEquipOnId(record.dynamicId);
    equipArray_equipCaches->emplace(record.dynamicId, record);
    if (QZEquipIsWear(record))
        QZCardDataInsertCardEquip(record.roleCardDynamicId, record.dynamicId);
}

void QZEquipCacheDeleteEquipOnId(int dynamicId) {
    // The extracted node keeps the record readable after it has left the map; an unknown id gives
    // an empty node and nothing happens.
    const auto removed = equipArray_equipCaches->extract(dynamicId);
    if (removed && QZEquipIsWear(removed.mapped()))
        QZCardDataDeleteCardEquip(removed.mapped().roleCardDynamicId, dynamicId);
}

void QZEquipCacheDeleteEquip(const ProtEquip& record) {
    QZEquipCacheDeleteEquipOnId(record.dynamicId);
}

void QZSetEquipDataTMId(int dynamicId, int TMId) {
    if (const ProtEquip* cached = QZEquipCacheGetEquip(dynamicId)) {
        // A copy is needed, because QZEquipCacheAddEquip() removes the cached record before it
        // stores the new one, which would leave `cached` dangling.
        ProtEquip changed = *cached;
        changed.TMId = TMId;
        QZEquipCacheAddEquip(changed);
    }
}

void putEquipOn(const ProtWearChange& change) {
    QZCardDataDeleteEquipOnWearPos(change.roleCardDynamicId, change.wearPos);
    // This must come before the record gets its new wearer: takeEquipOff() reads the old one from
    // it to clear that card's list.
    takeEquipOff(change.dynamicId);
    if (ProtEquip* record = QZEquipCacheGetEquip(change.dynamicId)) {
        record->roleCardDynamicId = change.roleCardDynamicId;
        record->wearPos = change.wearPos;
        QZCardDataInsertCardEquip(change.roleCardDynamicId, change.dynamicId);
    }
}

void takeEquipOff(int dynamicId) {
    ProtEquip* record = QZEquipCacheGetEquip(dynamicId);
    if (!record)
        return;
    if (QZEquipIsWear(*record))
        QZCardDataDeleteCardEquip(record->roleCardDynamicId, dynamicId);
    // Reset only after the card's list has been updated, since that call needs the wearer's id.
    // Zero is what QZEquipIsWear() reads as unworn.
    record->roleCardDynamicId = 0;
    record->wearPos = 0;
}

bool QZEquipIsWear(const ProtEquip& record) {
    return record.roleCardDynamicId > 0;
}

// Null both for an unworn piece and for one whose wearer is not found among the owned cards.
const RoleCard* wearerOf(const ProtEquip& record) {
    return record.roleCardDynamicId > 0 ? findRoleCard(record.roleCardDynamicId) : nullptr;
}

std::vector<ProtEquip> QZGetEquipDataTable() {
    return equipsWhere([](const ProtEquip&) { return true; });
}

std::vector<ProtEquip> QZEquipCacheQueryUnWear(bool containPet) {
    return equipsWhere([containPet](const ProtEquip& record) {
        return !QZEquipIsWear(record) && (containPet || partOf(record) != EquipPart::pet);
    });
}

bool QZEquipCacheBagBeFull() {
    // Worn pieces do not count towards the bag's limit.
    return std::ssize(QZEquipCacheQueryUnWear()) >= equipVar_bagMaxNum;
}

// With `bDressed` every piece of the part qualifies; without it, only the unworn ones and those on
// the given card.
std::vector<ProtEquip> QZEquipCacheQueryByType(int part, bool bDressed, int cardDynamicId) {
    return equipsWhere([=](const ProtEquip& record) {
        return partOf(record) == part &&
               (bDressed || !QZEquipIsWear(record) || record.roleCardDynamicId == cardDynamicId);
    });
}

std::vector<ProtEquip> QZEquipCacheGetUsefulEquips(int part, int cardDynamicId) {
    const RoleCard* card = findRoleCard(cardDynamicId);
    if (!card)
        return {};
    // A card of 3 stars is offered unworn pieces of up to 3 stars.
    return equipsWhere([part, stars = QZGetCardDataStar(card->id)](const ProtEquip& record) {
        return partOf(record) == part && !QZEquipIsWear(record) && QZGetEquipStar(record.TMId) <= stars;
    });
}

std::optional<ProtEquip> QZEquipCacheGetMaxPotEquipInList(const std::vector<ProtEquip>& list) {
    // max_element() on an empty list returns its end, which must not be dereferenced. Among equals
    // the first in the list wins.
    if (list.empty())
        return {};
    return *std::ranges::max_element(list, {}, potentialOf);
}

bool QZEquipCacheBagEquipSort(const ProtEquip& a, const ProtEquip& b) {
    return bagKey(a) < bagKey(b);
}

bool QZEquipCacheSelectEquipSort(const ProtEquip& a, const ProtEquip& b) {
    return slotKey(a) < slotKey(b);
}

bool QZEquipRiseSort(const ProtEquip& a, const ProtEquip& b) {
    return riseKey(a) < riseKey(b);
}

bool QZEquipCacheCharSort(const RoleCard& a, const RoleCard& b) {
    return heroKey(a) < heroKey(b);
}

// Gives the order of QZEquipCacheCharSort(), but works out each card's key once instead of at
// every comparison. The index beside the key tells which card to move.
void QZEquipCacheSortChars(std::vector<RoleCard>& cards) {
    std::vector<std::pair<SortKey, size_t>> keys;
    keys.reserve(cards.size());
    for (size_t index = 0; index < cards.size(); ++index)
        keys.emplace_back(heroKey(cards[index]), index);
    std::ranges::sort(keys);
    std::vector<RoleCard> sorted;
    sorted.reserve(cards.size());
    for (const auto& [key, index] : keys)
        sorted.push_back(std::move(cards[index]));
    cards = std::move(sorted);
}
