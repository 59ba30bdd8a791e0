/*
 * Works out what a level-up may consume, how much experience that brings, and the request that
 * asks for it. Materials are picked from the rows of materialCandidates or added by
 * autoSelectMaterials. The resulting MaterialList, in the order of choosing, is what the totals,
 * the preview and the request are derived from. The functions keep no state of their own and read
 * the owned cards and pills from the model.
 */
#include "growth/level_up_materials.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "data/card_formulas.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_sort.h"
#include "model/cards/item_store.h"

namespace {

// Counted above what the card can still use: with 5,000 to its cap, a total of 14,999 passes and
// 15,000 is asked about.
constexpr int64_t wasteWorthAsking = 10'000;

bool isFree(const RoleCard& card, int mainCard) {
    return !card.isLock && !card.isTeam && card.dynamicId != mainCard;
}

bool isPill(int id) {
    return QZIsItemCard(id) && QZGetItemCardDataEffectType(id) == ItemType::expPill;
}

/// Pills before cards, then the least valuable first.
CardSortKey pickerKey(const CardEntry& entry, const TemplateFigures& figures) {
    return {static_cast<int>(QZGetCardType(entry.id)), figures.starLimit(), figures.star(), entry.level};
}

/// A card, or one unit of a pill, that the list has not taken yet.
bool isLeft(const LevelUpMaterial& material, const MaterialList& list) {
    if (material.type() == CardType::role)
        return std::ranges::find(list, material) == list.end();
    // Units of a pill look alike, so they are counted: with two owned, a third is refused.
    return QZGetItemCount(list, material.id) < QZGetItemCardCount(material.id);
}

} // namespace

std::vector<CardEntry> QZGetCanUpgradeCard(const std::vector<RoleCard>& cards) {
    std::vector<CardEntry> entries;
    for (const RoleCard& card : cards) {
        if (QZIsRoleCard(card.id))
            entries.push_back(cardEntry(card));
    }
    return entries;
}

LevelUpMaterial materialOf(const CardEntry& entry) {
    // A pill's dID is dropped, so that two units of one pill compare as equal; a role card keeps
    // its own to stay distinct.
    return {.id = entry.id, .dynamicId = QZIsRoleCard(entry.id) ? entry.dID : 0};
}

int materialExp(const LevelUpMaterial& material) {
    if (material.type() == CardType::role)
        return QZGetCardSwallowExp(material.dynamicId);
    return isPill(material.id) ? QZGetItemCardDataEffect(material.id) : 0;
}

int64_t QZGetTotalExp(const MaterialList& list) {
    int64_t total = 0;
    for (const LevelUpMaterial& material : list)
        total += materialExp(material);
    return total;
}

bool isAtLevelCap(const RoleCard& card) {
    return card.level >= QZGetCardDataLevelLimit(card.id);
}

int64_t expToLevelCap(const RoleCard& card) {
    return int64_t{QZGetCardDataExpSrcLvToDesLv(card.level, QZGetCardDataLevelLimit(card.id), card.id)} - card.exp;
}

int previewLevel(const RoleCard& card, const MaterialList& list) {
    return std::min(QZGetCardDataLevelLimit(card.id),
                    QZGetCardLvByExpToDesLv(card.level, card.exp + QZGetTotalExp(list), card.id));
}

bool wastesExp(const RoleCard& card, const MaterialList& list) {
    return QZGetTotalExp(list) >= expToLevelCap(card) + wasteWorthAsking;
}

void autoSelectMaterials(const RoleCard& card, MaterialList& list) {
    std::vector<CardEntry> candidates = QZSelectJugeSwallowCard();
    sortCards(candidates, QZSortAutoSelect);
    for (const CardEntry& candidate : candidates) {
        // Tested before each addition, so the last material may overshoot: 500 short and with
        // cards worth 200 each, it takes three and ends at 600. Materials already in the list
        // count towards both limits.
        if (list.size() >= materialSlotCount || QZGetTotalExp(list) >= expToLevelCap(card))
            return;
        if (isFree(candidate, card.dynamicId) && isLeft(materialOf(candidate), list))
            list.push_back(materialOf(candidate));
    }
}

MaterialCandidates materialCandidates(int tagetId, const MaterialList& chosen) {
    std::vector<CardEntry> bag = QZInitCardData();
    std::erase_if(bag, [tagetId](const CardEntry& entry) {
        return QZIsRoleCard(entry.id) ? !isFree(entry, tagetId) : !isPill(entry.id);
    });
    sortCards(bag, CardOrder{pickerKey});

    std::vector<int> chosenIds;
    const auto isChosen = [&](const CardEntry& entry) { return std::ranges::count(chosenIds, entry.dID) > 0; };
    for (const LevelUpMaterial& material : chosen) {
        // Each chosen material claims a row of its own; without the isChosen test, two units of
        // one pill would both claim the first. A material no longer in the bag is passed over.
        const auto unit = std::ranges::find_if(
            bag, [&](const CardEntry& entry) { return materialOf(entry) == material && !isChosen(entry); });
        if (unit != bag.end())
            chosenIds.push_back(unit->dID);
    }
    std::stable_partition(bag.begin(), bag.end(), isChosen);

    MaterialCandidates candidates{.bag = std::move(bag)};
    // Rows are looked up after the partition, because it moves them and keeps the sorted order,
    // not that of choosing. From A, B, C, D with D and then B chosen, the bag becomes B, D, A, C
    // and chosenRows is 1, 0.
    for (const int dID : chosenIds) {
        const auto row = std::ranges::find(candidates.bag, dID, &CardEntry::dID);
        candidates.chosenRows.push_back(static_cast<size_t>(row - candidates.bag.begin()));
    }
    return candidates;
}

CardLevelUpRequest levelUpRequest(int mainCard, const MaterialList& list) {
    CardLevelUpRequest request{.upCardDynamicId = mainCard};
    // Units are gathered by id first: two of pill 900 give "900_2|", with pills in ascending order
    // of id. Role cards 31 and 47 give "31|47|".
    std::map<int, int> pills;
    for (const LevelUpMaterial& material : list) {
        if (material.type() == CardType::role)
            request.roleCardStr += fmt::format("{}|", material.dynamicId);
        else
            ++pills[material.id];
    }
    for (const auto& [id, count] : pills)
        request.funcCardStr += fmt::format("{}_{}|", id, count);
    return request;
}
