#pragma once

#include <optional>

/// Shows the rank-up screen for a piece; empty for none, or for one that is not cached.
void QZEquipShengjieUICreate(std::optional<int> equipDynamicId = {});
