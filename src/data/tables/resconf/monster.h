#pragma once

#include "data/sheet.h"
#include "data/tables/resconf/card.h"

// The display table's rows for the monsters: names, texts and pictures.

struct MonsterLook : SheetRow {
    /// The card drawn for a tower boss that has no row.
    static constexpr int towerFallbackCard = 17634;

    int card = CardLook::fallbackId; ///< whose pictures it uses
    std::string name;
    FIELDS(card, name)
};

namespace meskar_resconf {
extern const Sheet<MonsterLook>& monster;
} // namespace meskar_resconf
