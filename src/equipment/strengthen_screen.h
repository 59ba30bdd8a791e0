#pragma once

#include <optional>

/// Has the screen follow the strengthening replies, and binds the step of the automatic run.
void initStrengthenScreen();

/// Shows the strengthening screen for a piece or a pet; empty for none, or for one that is not cached.
void QZEquipRiseUICreate(std::optional<int> dynamicId = {});
