#pragma once

#include <string_view>

#include "ui/placement.h"

/// The icon of a reward that is not an item, by its rewardsType.
std::string_view QZGetNotItemIcon(int type);

/// That icon in a wooden frame; a button when there is a handler.
NodeId QZCreateNoItemHead(NodeId parent, int type, Point at, Point anchor = Anchor::centre, NodeHandler onTap = {});
