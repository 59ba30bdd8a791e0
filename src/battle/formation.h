#pragma once

#include <array>
#include <compare>

#include "host/bridge/types.h"

// The two grids of the field, and the points that runs and effects aim at. "Before" is towards the other side.

/// A side (1 own, at the bottom; 2 enemy) and a slot (1 to 3 the front row, 4 to 6 the back row).
struct BatPlace {
    int side = 0;
    int form = 0;

    bool isOnGrid() const;
    auto operator<=>(const BatPlace&) const = default;
};

using ArrowPoints = std::array<Point, 3>;

/// The middle of a slot; the origin for a place off the grid.
Point QZBatFormationGetPos(BatPlace place);

/// The offset that leads so far from a side towards the other.
Point QZBatFormationForward(int side, double distance);

/// 100 before the middle of the slot's row.
Point QZBatFormationGetCenterBeforeTeamRow(BatPlace place);
/// Before the front slot of the slot's column.
Point QZBatFormationGetBeforeTeamRank(BatPlace place, double offsetY = 0);
/// Before the middle of the front row.
Point QZBatFormationGetCenterBeforeFirstRow(int side, double offsetY = 150);
/// Between a side's two rows.
Point QZBatFormationGetSideCentre(int side);

/// Where a volley starts, behind the archer's side.
ArrowPoints QZBatFormationGetArrowsRainOrgPos(BatPlace archer, double offsetY);
/// Where a volley lands, along row 1 (front) or 2 (back).
ArrowPoints QZBatFormationGetArrowsRainDesPos(int side, int row, double offsetY);
