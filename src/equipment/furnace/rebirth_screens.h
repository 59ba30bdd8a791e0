#pragma once

#include <optional>

#include "model/cards/card_store.h"

// Rebirth takes a card back to level 1 for diamonds. No button leads to these screens at present.

namespace FurnaceRebirthFunc {

/// Opens the rebirth screen with a card chosen, unless it is open. While it is open, it shows each rebirth that empties
/// its choice.
void enter(std::optional<RoleCard> card = {});

} // namespace FurnaceRebirthFunc

namespace FurnaceRebirthListFunc {

/// Opens the list of cards that can be reborn. Its back button returns with the card of that dynamic id.
void enter(std::optional<int> dynamicId = {});

} // namespace FurnaceRebirthListFunc
