#pragma once

#include <vector>

#include "equipment/furnace/furnace_state.h"

namespace FurnaceMainFunc {

/// Opens the refine screen with those candidates in its slots, unless it is open. While it is open, it shows each
/// refining that empties the slots.
void enter(FurnaceKind selectType = FurnaceKind::none, std::vector<int> selectIds = {}, bool moveIn = false);

/// Opens it with the selection as it stands.
void reenter();

} // namespace FurnaceMainFunc
