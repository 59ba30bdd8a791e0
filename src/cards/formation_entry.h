#pragma once

#include "core/features.h"

// A mode starts its battle through the formation screen:
//
//     QZgameOpenOneFunction(QZgameFunctionType::openFormation, {.SetType = FormationKind::towerClimb});
//
// Once the teams are saved, the screen calls the mode's start; formation_modes.cpp lists each mode's calls.

/// The battle that the formation screen is opened for. These are not the replay's module numbers.
namespace FormationKind {
enum Id : int {
    campaign = 1,
    invasion = 2,
    activity = 3,
    arena = 4,
    heroLadder = 6,
    towerClimb = 7,
    towerOccupy = 8,
};
} // namespace FormationKind

namespace meskar_formationFunc {

/// Opens the screen for `SetType`. The friend's card counts only when all three of its values are given; `isJump`
/// tells whether a campaign difficulty has been passed, and so may be skipped.
void enter(const FeatureArgs& args);

} // namespace meskar_formationFunc
