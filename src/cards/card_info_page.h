#pragma once

#include <optional>

#include "host/bridge/types.h"

/// The card that a detail page is about.
struct ShownCard {
    int id = 0;             ///< template id
    std::optional<int> dID; ///< Only for a card of the player's own.
    int level = 1;
    int skillLevel = 1;
    /// Another player's figures, in place of the template's.
    std::optional<int> hp;
    std::optional<int> at;
    bool asFragment = false; ///< Shows the picture of the card's fragment.
};

/// The attribute page of the detail pop-up: as wide as the screen, and as tall as its texts need. Unattached.
NodeId QZCreateRoleInfo(const ShownCard& card);
