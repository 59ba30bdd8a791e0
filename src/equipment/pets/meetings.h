#pragma once

namespace PetSceneLogicFunc {

/// Shows the role's move, then plays out what it has met: first a battle, then a chest or a portal.
void moveSucc();

} // namespace PetSceneLogicFunc
