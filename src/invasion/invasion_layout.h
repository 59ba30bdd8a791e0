#pragma once

#include <string_view>
#include <vector>

#include "host/bridge/types.h"

// The two layout tables of the invasion's screens: pictures and texts that the screens name by row number, each
// with its place. The rows stand together in invasion_layout.cpp.

struct BossImageRow {
    std::string_view name; ///< what the row is for; never shown
    std::string_view image;
    Point anchor;
    Point at;
};

struct BossTtfRow {
    std::string_view desc;    ///< what the row is for; never shown
    std::vector<int> colorId; ///< text styles; the first is the default
    Point at;
    Point anchor;
};

/// The row of `boss_image_conf`, or null for one that the table does not hold.
const BossImageRow* bossImageConf(int row);
/// The row of `boss_ttf_conf`, or null.
const BossTtfRow* bossTtfConf(int row);

namespace meskar_boss_public {
/// A picture of that row under the parent, at the row's anchor and place; `picture`, when given, replaces the row's
/// image. No node for a row that the table does not hold.
NodeId createSprite(int row, NodeId parent, int z = 0, std::string_view picture = {});
/// A label of that row under the parent, in the text style at `colourIndex` (from 1) of the row's styles, at its place
/// and anchor. Nothing without a parent, or for a row that the table does not hold.
NodeId createTTF(int row, std::string_view text, NodeId parent, int colourIndex = 1);
} // namespace meskar_boss_public
