#pragma once

#include "data/goods.h"
#include "data/sheet.h"

struct PetRow : SheetRow {
    std::string name;
    std::vector<AttributePair> baseProperty; ///< at level 1
    std::vector<AttributePair> coefficient;  ///< growth per level
    FIELDS(name, baseProperty, coefficient)
};

/// The designers' pet figures. The game reads a pet's figures from meskar_equip.
struct PetTable {
    Sheet<PetRow> pet;
    Sheet<PetRow> Sheet2, Sheet3, Sheet4, Sheet5; ///< spare, and empty
    FIELDS(pet, Sheet2, Sheet3, Sheet4, Sheet5)
};

extern const PetTable& meskar_pet;
