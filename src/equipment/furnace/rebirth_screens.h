#pragma once

#include <optional>

#include "model/cards/card_store.h"

// Rebirth takes a card back to level 1 for diamonds. No button leads to these screens at present.

namespace FurnaceRebirthFunc {

/// Opens the rebirth screen with a card chosen, unless it is open.
void enter(std::optional<RoleCard> card = {});

/// Shows the chosen card, its figures and the cost, if the screen is open.
void drawSelect();

} // namespace FurnaceRebirthFunc

namespace FurnaceRebirthListFunc {

/// Opens the list of cards that can be reborn. Its back button returns with the card of that dynamic id.
void enter(std::optional<int> dynamicId = {});

} // namespace FurnaceRebirthListFunc
