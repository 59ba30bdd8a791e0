#pragma once

#include <vector>

#include "data/goods.h"
#include "host/bridge/types.h"

struct StrongAnimationInfo {
    NodeId parent; ///< The piece's head; without it nothing plays.
    bool critical = false;
    /// The main attributes before and after.
    std::vector<AttributePair> old_property;
    std::vector<AttributePair> property;
};

/// Hammers the head, shows the success word, and lets each attribute's gain rise from it.
void QZPlayEquipStrongAnimation(const StrongAnimationInfo& info);

/// Binds the names that its sequences call.
void bindStrengthenAnimation();
