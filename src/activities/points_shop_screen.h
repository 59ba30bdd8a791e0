#pragma once

// The points shop's screen, drawn from its model.

namespace IntegraShopFunc {
/// Draws the screen; nothing while it is the current one.
void enter();
/// The picture at the top, and the bottom plate with the refresh price and button.
void drawEle();
/// The countdown to the next free refresh, which reloads the list at its end.
void refreshTime();
/// The points, on their plate above the list.
void drawIntegra();
/// The goods list.
void createScorll();
} // namespace IntegraShopFunc
