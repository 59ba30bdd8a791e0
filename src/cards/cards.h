#pragma once

#include <vector>

#include "base/game_state.h"
#include "cards/card_sale_box.h"
#include "cards/formation_entry.h"
#include "cards/goods_detail.h"
#include "core/slot.h"

// What the other features may use of the cards: the details of any goods, the sale box that all sales share, and
// the formation through which a mode starts its battle. The store, the lookups and the teams are in model/cards/.

/// What the cards ask of later features.
struct CardSlots {
    /// Opens the equipment screen on a card.
    Slot<void(int cardDynamicId)> openEquipmentOfCard{"equipment", "openEquipmentOfCard"};
    /// The details of an owned piece of equipment, and of a bare template at a level.
    Slot<void(int dynamicId)> showEquipment{"equipment", "showEquipment"};
    Slot<void(int templateId, int level, const std::vector<int>& mask)> previewEquipment{"equipment",
                                                                                         "previewEquipment"};
    /// Opens the campaign's honour screen from the formation.
    Slot<void()> openHonour{"campaign", "openHonour"};
};

extern GameState<CardSlots> cardSlots;

namespace card_team_dataFunc {
/// Asks for another player's teams, and shows them over the current screen.
void sGetOtherTeam(int charId);
} // namespace card_team_dataFunc
