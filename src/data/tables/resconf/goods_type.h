#pragma once

#include "data/sheet.h"

// The display table's rows for the reward types: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

/// Keyed by reward type.
struct GoodsTypeLook : SheetRow {
    std::string des; ///< its name
    std::string icon;
    FIELDS(des, icon)
};

namespace meskar_resconf {
extern const Sheet<GoodsTypeLook>& shop;
} // namespace meskar_resconf
