#pragma once

// What later features use of the hub.

namespace VipSceneFunc {

/// Builds the VIP card screen, once the store knows its products.
void drawScene();

/// Redraws the two cards, when that screen is open.
void drawVipInfo();

} // namespace VipSceneFunc
