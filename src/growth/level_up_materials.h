#pragma once

#include <cstdint>
#include <vector>

#include "model/cards/card_entries.h"
#include "protocol/messages/cards.h"

// What a level-up consumes, and what it would bring.

inline constexpr size_t materialSlotCount = 6;

/// An owned role card, or one unit of an experience pill.
struct LevelUpMaterial {
    int id = 0;        ///< template id
    int dynamicId = 0; ///< 0 for a pill

    CardType type() const { return QZGetCardType(id); }
    bool operator==(const LevelUpMaterial&) const = default;
};

using MaterialList = std::vector<LevelUpMaterial>;

/// The role cards of a list as entries.
std::vector<CardEntry> QZGetCanUpgradeCard(const std::vector<RoleCard>& cards);

/// How many entries of a list have that template.
template <class List>
int QZGetItemCount(const List& list, int TMId) {
    int count = 0;
    for (const auto& entry : list)
        count += entry.id == TMId;
    return count;
}

LevelUpMaterial materialOf(const CardEntry& entry);
int materialExp(const LevelUpMaterial& material);
/// The experience of the materials, which is also their price in silver.
int64_t QZGetTotalExp(const MaterialList& list);

bool isAtLevelCap(const RoleCard& card);
/// The experience that a card lacks to its cap; negative when it has more.
int64_t expToLevelCap(const RoleCard& card);
/// The level that the materials would bring a card to.
int previewLevel(const RoleCard& card, const MaterialList& list);
/// Whether the materials hold so much more than the card can use that the player is asked first.
bool wastesExp(const RoleCard& card, const MaterialList& list);

/// Fills the free slots with common cards, then pills, until the card would reach its cap.
void autoSelectMaterials(const RoleCard& card, MaterialList& list);

/// What the picker offers for a card, in its order: the chosen ones lead.
struct MaterialCandidates {
    std::vector<CardEntry> bag;
    /// The row of each chosen material that is still owned, in the order of the list.
    std::vector<size_t> chosenRows;
};

MaterialCandidates materialCandidates(int tagetId, const MaterialList& chosen);

CardLevelUpRequest levelUpRequest(int mainCard, const MaterialList& list);
