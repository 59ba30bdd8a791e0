#pragma once

#include <optional>

#include "base/game_state.h"
#include "ui/frame.h"

// What the upgrade scene shares with its two tabs and their lists.

struct UpgradeFrame {
    NodeId cardUpgradeTotal; ///< The root.
    Frame frame;
    NodeId cardUpgradeObject;    ///< The level-up panel, while that tab is shown.
    NodeId cardUpgradeRenObject; ///< The star-up panel, likewise.
    /// Cleared on the way to a list, so that the scene does not slide in when the player comes back.
    bool cardShowAnimation = true;
    /// Set on the way to a list of the level-up tab, so that the main card outlives the scene.
    bool isSaveDynamicId = false;
    std::optional<int> cardUpgradeMainHero;
};

extern GameState<UpgradeFrame> upgradeFrame;

namespace UpgradeTab {
inline constexpr int levelUp = 1;
inline constexpr int starUp = 2;
} // namespace UpgradeTab

/// Marks a tab as the current one and makes its empty panel, in place of any panel that is shown.
NodeId createUpgradePanel(int tab);

/// Tells that a card can gain no level, and offers the star-up.
void showLevelCapBox();
