#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/bridge/types.h"

// What the two screens on which a card is fed have in common: the level-up and the skill upgrade.

struct MaterialSlot {
    std::optional<int> id; ///< What lies in it.
    std::optional<int> level;
    bool usable = false;
    NodeHandler onTap;
};

/// One of the six slots beside the card, from 0: down the left column, then down the right one.
NodeId drawMaterialSlot(NodeId panel, size_t index, const MaterialSlot& slot);

struct BarExperience {
    int64_t held = 0;
    int64_t gained = 0; ///< From the chosen materials.
    int step = 0;       ///< What fills the bar; at 0 it stays empty.
};

/// An experience bar, with a blinking one behind it that shows how far the materials would take it.
void drawPreviewedBar(NodeId parent, Point at, double width, const BarExperience& experience);

/// The blinking arrow that leads from a figure to its preview.
void drawPreviewArrow(NodeId parent, Point at);

enum class TotalsPlace { topLeft, bottomLeft, topRight, bottomRight };

/// The place of the totals above the buttons.
NodeId createTotalsBox(NodeId panel);
/// Writes a text, or a caption with a figure that shows as 0 when negative, in that box.
void drawTotalsText(NodeId box, TotalsPlace place, std::string_view text);
void drawTotal(NodeId box, TotalsPlace place, std::string_view caption, int64_t value, std::string_view context = {});
