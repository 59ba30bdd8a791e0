#pragma once

#include <vector>

#include "ui/drops.h"
#include "ui/layout.h"

struct ChestOptions {
    Point at = screenCentre; ///< The middle of the chest's foot.
    NodeId parent;           ///< The message-box layer unless given.
    Callback callBack;       ///< Runs when the reward box is closed.
    /// The reward box opens at once. Otherwise it follows the animation, or a message does when the chest is empty.
    bool isShowBox = true;
};

/// Binds the steps that the chest's sequences call.
void bindChestCallbacks();

/// Opens a chest, and returns the node that holds it and swallows touches meanwhile. A chest that is still opening
/// ends at once.
NodeId QZPetEffectBoxCreate(std::vector<Goods> dropdata, ChestOptions options = {});
