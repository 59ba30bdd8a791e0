#pragma once

namespace PetBattleResultFunc {

/// Shows over the ended battle who fought and how many souls it won. Its close button leads back to the region.
void enter();

} // namespace PetBattleResultFunc
