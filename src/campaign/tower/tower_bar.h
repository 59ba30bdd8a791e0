#pragma once

#include <vector>

#include "host/bridge/types.h"

// The bar at the foot of the tower screen and of the sweep screen.

/// The three buttons that share the bar's right end.
enum class BarButton { sweep, reset, stop };

/// Builds the bar in a frame box, with the sweep or the reset button.
void QZCreatePveSaodangBar(int floor, NodeId box);

/// Shows the index-th node of the list, counted from 1, and hides the others.
void QZSetButTableVisible(const std::vector<NodeId>& buttons, size_t index);

/// Shows one of the three buttons and hides the others.
void showBarButton(BarButton button);

/// Has the bar name another floor.
void showBarFloor(int floor);
