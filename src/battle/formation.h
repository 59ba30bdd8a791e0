#pragma once

#include <array>
#include <compare>

#include "core/metrics.h"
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
/// By side (own, enemy), then by slot.
using CharForms = std::array<std::array<Point, 6>, 2>;

/// The slots' middles on a 640 × 960 screen: columns 180 apart, rows 185 apart, the back rows at the two edges.
extern const CharForms batConst_orgCharForms;

/// Fills the live grid from the base one, the own side moved down and the enemy up by the layer's origin offset, so
/// that each stays at its real screen edge.
void QZBatFormationInit(double originOffset = QZGetOriginLayerPointY());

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
