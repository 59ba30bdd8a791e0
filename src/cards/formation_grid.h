#pragma once

#include <array>
#include <functional>

#include "host/bridge/types.h"
#include "model/cards/team_rules.h"

// What the player's formation and another player's have in common, drawn on a standard box.

/// The scale of a slot, and so of the card in it.
inline constexpr double slotScale = 0.8;

/// The slots by position, from 1 at index 0.
using FormationSlots = std::array<NodeId, teamPositions>;

/// Where the slots stand in their box, by their bottom left corners.
struct SlotGrid {
    double firstColumnX;
    double columnPitch;
    double frontRowY;
    double backRowY;
};

/// Six empty slots, the front row above the back row.
FormationSlots createFormationSlots(NodeId box, const SlotGrid& grid);

/// The tabs of the first `count` teams in a row whose bottom centre is `rowFoot`, the first selected. A tap on another
/// selects it and reports its number.
void createTeamTabs(NodeId parent, Point rowFoot, int count, const std::function<void(int order)>& onSwitch);
