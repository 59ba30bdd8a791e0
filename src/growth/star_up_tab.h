#pragma once

#include <optional>

#include "protocol/messages/cards.h"

/// Draws the star-up panel for a card, by its dynamic id.
void QZCreateUpgradeRen(std::optional<int> card);
/// Draws it for an item, by its template.
void QZCreateUpItem(std::optional<int> item);

/// On a star-up's success: each plays the upgrade animation and then shows what was made, while the tab is shown.
