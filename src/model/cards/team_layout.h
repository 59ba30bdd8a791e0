#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/bridge/types.h"

// The two layout tables of the team screens and of the lists that share their cells (the furnace's, the other
// player's team, the level-up materials): pictures and texts named by row number, each with its place. The rows stand
// together in team_layout.cpp.

struct TeamSpriteRow {
    std::string_view role; ///< what the row is for; never shown
    std::string_view picture;
    Point anchor;
    Point at;
};

/// Every text row stands by its left middle.
struct TeamTextRow {
    std::string_view role;   ///< what the row is for; never shown
    std::vector<int> styles; ///< text styles by colour variant; the first is the default
    Point at;
};

/// The row of `meskar_team_conf`, or null for one that the table does not hold.
const TeamSpriteRow* teamSpriteConf(int row);
/// The row of `meskar_team_conf_tf`, or null.
const TeamTextRow* teamTextConf(int row);

namespace meskar_team_public {
/// A picture of that row under the parent, at the row's anchor and place; `image`, when given, replaces the row's
/// picture. No node for a row that the table does not hold.
NodeId createSprite(int row, NodeId parent, int z = 0, std::string_view image = {});
/// A label of that row under the parent, in the style of colour variant `colorIndex` (from 1), at the row's place.
/// Nothing without a parent, or for a row that the table does not hold.
NodeId createSpriteTTF(int row, std::string_view text, NodeId parent, std::optional<int> z = {}, int colorIndex = 1);
} // namespace meskar_team_public
