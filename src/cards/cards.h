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
    /// A card's info pop-up has the equipment open its screen on that card.
    Slot<void(int cardDynamicId)> openEquipmentOfCard{"equipment", "openEquipmentOfCard"};
    /// The goods details and the shop's card reveal have the equipment show an owned piece of equipment; the reveal
    /// offers only the close button.
    Slot<void(int dynamicId, bool isShowAllButton)> showEquipment{"equipment", "showEquipment"};
    /// The goods details have the equipment show a bare template at a level, with the mask of its item.
    Slot<void(int templateId, int level, const std::vector<int>& mask)> previewEquipment{"equipment",
                                                                                         "previewEquipment"};
    /// The formation has the campaign open its honour screen.
    Slot<void()> openHonour{"campaign", "openHonour"};
    /// The teams' reply has the hub build its city and bars anew on the next opening of the main menu, or not.
    Slot<void(bool flag)> QZsetCreateMenuFlag{"hub", "QZsetCreateMenuFlag"};
    /// A reconnect has card growth forget its level-up and star-up pickers with the team screens' state.
    Slot<void()> forgetGrowthPickers{"growth", "forgetGrowthPickers"};
};

extern GameState<CardSlots> cardSlots;

namespace card_team_dataFunc {
/// Asks for another player's teams, and shows them over the current screen.
void sGetOtherTeam(int charId);
} // namespace card_team_dataFunc
