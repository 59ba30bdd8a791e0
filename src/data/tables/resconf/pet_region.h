#pragma once

#include "data/sheet.h"

// The display table's rows for the pets' exploration regions: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

/// Keyed by exploration region.
struct PetRegionLook : SheetRow {
    std::string petName, petPic;
    FIELDS(petName, petPic)
};

namespace meskar_resconf {
extern const Sheet<PetRegionLook>& pet;
} // namespace meskar_resconf
