#pragma once

#include <string_view>

#include "ui/placement.h"
#include "ui/shared_pictures.h"

/// A red badge with a count, hidden while the count is 0.
NodeId QZCreateCountImage(NodeId parent, int count, const Placement& placement = {});

/// Draws the badge's picture and number into a node. Returns the picture.
NodeId QZAddCountImage(NodeId node, int count);

/// Gives a badge a new count.
void QZSetCountImage(NodeId badge, int count);

/// Where a count badge sits on a tab or button: on its top-right corner, above the caption.
Placement countBadgeCorner(NodeId button);

/// A plate with a card's star count and a star; the guild's mail picker draws the arena's star.
NodeId QZCreateStarNumber(NodeId parent, int stars, const Placement& placement = {},
                          std::string_view star = friends_pic::star);

enum class NoticeFlag { Reward = 1, New = 2 };

/// A flag with a sparkle on it.
NodeId QZCreateNoticeTips(NodeId parent, NoticeFlag flag, const Placement& placement = {});
