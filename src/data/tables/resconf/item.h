#pragma once

#include "data/sheet.h"

// The display table's rows for the items: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct ItemLook : SheetRow {
    static constexpr int fallbackId = 2001;

    std::string name, use, source, icon;
    std::string pic; ///< card-sized picture, after "res/"
    std::string wordArt;
    std::vector<int> mask; ///< goods laid over the icon (first) and over the card (second)
    FIELDS(name, use, source, icon, pic, wordArt, mask)
};

namespace meskar_resconf {
extern const Sheet<ItemLook>& item;
} // namespace meskar_resconf
