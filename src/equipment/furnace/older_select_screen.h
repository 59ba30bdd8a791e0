#pragma once

#include <vector>

#include "equipment/furnace/furnace_state.h"

// The furnace's earlier select screen, which the refine pickers have replaced. No button leads to it.

enum class FurnaceSelectKind { card = 1, treasure = 2, equipment = 3 };

namespace FurnaceSelectLFunc {

/// The rows of a kind: the cards that can be refined, or the unworn equipment from green up. There are no treasures.
std::vector<FurnaceRow> init(FurnaceSelectKind kind);

} // namespace FurnaceSelectLFunc

namespace FurnaceSelectFunc {

/// Lists the rows under the tab of their kind. Back leads to the refine screen, on `selectType`.
void enter(FurnaceSelectKind kind, FurnaceKind selectType, std::vector<FurnaceRow> rows);

} // namespace FurnaceSelectFunc
