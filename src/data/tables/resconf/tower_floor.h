#pragma once

#include "data/sheet.h"

// The display table's rows for the tower's floors: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct TowerFloorLook : SheetRow {
    static constexpr int fallbackId = 1;

    std::string name, guideDes, passDes;
    int cardImage = 0; ///< card id of the boss
    std::string firstReward;
    FIELDS(name, guideDes, passDes, cardImage, firstReward)
};

namespace meskar_resconf {
extern const Sheet<TowerFloorLook>& maze;
} // namespace meskar_resconf
