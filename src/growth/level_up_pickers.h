#pragma once

#include "growth/level_up_materials.h"

// The two lists of the level-up tab. Each replaces the upgrade scene and opens it again.

/// Opens the list from which the main card is chosen.
void QZCreateSelectMainHeroUI();

namespace meskar_card_upgradeFunc {

/// Opens the list on which the materials for a card are ticked, starting from `selectTab`.
void enter(int tagetId, const MaterialList& selectTab);

} // namespace meskar_card_upgradeFunc
