#pragma once

#include "host/bridge/types.h"

#include <optional>

// Leading the player's finger to one node.

/// The part of the canvas in which the node shows, if a tap on its middle would reach it. Nothing for a node that is
/// hidden, switched off, covered or scrolled away.
std::optional<Rect> CQZSpriteGetReachableBox(NodeId node);

/// Makes one node the only one that takes taps, those on its children included, and stops all scrolling. This holds
/// only at the moments when the node can be reached, so it never leaves the player without a move. `{}` ends it.
void CQZSetTouchFocus(NodeId node);

/// Sets what hears of a tap on the node, just before the node's own handler: for code that does not own the node.
void CQZOnNodeTapped(NodeId node, NodeHandler watcher);
