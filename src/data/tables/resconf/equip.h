#pragma once

#include "data/sheet.h"

// The display table's rows for the pieces of equipment and the pets: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

/// A piece of equipment or a pet.
struct EquipLook : SheetRow {
    /// The card drawn for a pet that names none.
    static constexpr int petFallbackCard = 12007;

    std::string name, desc, icon;
    int card = 0; ///< drawn for a pet; 0 none
    FIELDS(name, desc, icon, card)
};

namespace meskar_resconf {
extern const Sheet<EquipLook>& equip;
} // namespace meskar_resconf
