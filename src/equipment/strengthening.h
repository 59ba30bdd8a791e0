#pragma once

#include <vector>

#include "data/goods.h"
#include "protocol/messages/equipment.h"

// What strengthening costs: stones for a piece of equipment, the souls of its region for a pet. An id that is not
// cached costs nothing.

/// The stones from a piece's level to `desLv`, less what it has stored, so possibly below 0. With `wholeHistory`, all
/// that has gone into the piece since level 1, the stored part included.
int QZGetEquipStrongToLvNeedStone(int dynamicId, int desLv, bool wholeHistory = false);

/// The souls from a pet's level to `desLv`, less what it has stored.
int QZGetBeastRiseNeedStoneByDynamicId(int dynamicId, int desLv);

/// The souls from level 1 to `desLv`, which are the same for every pet.
int QZGetBeastRiseNeedStoneByTMId(int desLv);

/// The next level of a piece or a pet.
struct NextLevel {
    int cost = 0; ///< At least 0.
    int owned = 0;
    bool isAtCap = false;

    bool isPossible() const { return !isAtCap && owned >= cost; }
};

NextLevel nextLevelOf(const ProtEquip& record);

/// How far what the player owns would raise a piece or a pet.
struct StrengthenReach {
    int cost = 0;
    int level = 1;

    bool operator==(const StrengthenReach&) const = default;
};

StrengthenReach QZEquipStrongMax(int dynamicId);
/// The same for a pet, with the souls of its region.
StrengthenReach QZGetBeastRiseNeedStoneMax(int dynamicId);

/// Asks for the next level, with touch locked.
void requestStrengthening(const ProtEquip& record);

/// The main attributes of a cached piece at its level.
std::vector<AttributePair> QZGetEquipAttrPropertyAndValue(int dynamicId);
