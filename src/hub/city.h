#pragma once

#include "host/bridge/types.h"

// The city behind every screen of the hub: a row of feature buildings in scrolling scenery.

/// Binds the callback that ends a building's opening.
void initCity();

/// Builds the city on the scene layer, out of use.
void QZCreateCityBg();

/// Only under the main menu is the city in use. Behind any other screen it stands still and takes no touches.
void setCityInUse(bool inUse);

/// Scrolls the city so that `x` is in the middle of the screen.
void QZOpenSetPosition(double x);

/// Scrolls the city so that the building of a feature is in the middle of the screen.
void QZBGSetPosition(int openId);

/// Removes the city.
void QZExitCityBg();

namespace cityBg_func {
/// A plain sky stretched over the whole screen, on `parent`.
NodeId createSkyBg(NodeId parent);
} // namespace cityBg_func

/// Shows the main menu and plays the opening of a feature's building; its end is reported to the unlock gate.
void QZOpenHouseHandle(int openId);
