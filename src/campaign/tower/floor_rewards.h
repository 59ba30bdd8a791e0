#pragma once

#include <optional>
#include <vector>

#include "protocol/messages/maze.h"
#include "ui/drops.h"

// The rows of the list of floors that can be occupied.

struct FloorRow {
    int stage = 0;
    std::vector<Goods> rewardsList;
    /// The goods are those of the first clear.
    bool isFirst = false;
    std::optional<ProtFloorOccupant> holder;
};

/// The floors that can be held, in order, with what clearing each gives and who holds it.
std::vector<FloorRow> QZGetRewardsList(const std::vector<ProtFloorOccupant>& occupyList);

/// The height of a row's box of goods, five goods a line.
double QZGetRewardsListScale(const FloorRow& row);

/// The height of a row.
double QZGetRewardsListButHeight(const FloorRow& row);
