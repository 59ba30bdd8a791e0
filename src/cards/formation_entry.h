#pragma once

#include "battle/battle.h"
#include "core/features.h"

// A mode starts its battle through the formation screen:
//
//     QZgameOpenOneFunction(QZgameFunctionType::openFormation, {.SetType = FormationKind::towerClimb});
//
// Once the teams are saved, the screen calls the start of the mode that the battle's modes hold for that kind.

namespace meskar_formationFunc {

/// Opens the screen for `SetType`. The friend's card counts only when all three of its values are given; `isJump`
/// tells whether a campaign difficulty has been passed, and so may be skipped.
void enter(const FeatureArgs& args);

} // namespace meskar_formationFunc
