#pragma once

enum class LeadershipCheck { make, skip };
enum class EquipmentBagCheck { make, skip };

/// Whether the player may fight a stage now. When not, a box tells of the first thing amiss: stamina, the card bag,
/// leadership, or the equipment bag.
bool passesEntryChecks(int stageId, LeadershipCheck leadership,
                       EquipmentBagCheck equipmentBag = EquipmentBagCheck::make);
