#pragma once

#include "data/sheet.h"

// The display table's rows for the shop's draws: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

/// An entry of the shop's main list.
struct DrawLook : SheetRow {
    static constexpr int fallbackId = 2;

    std::string name, desc;
    std::optional<int> order;
    std::string pic;
    std::string text;     ///< title picture; "" none
    std::string cardName; ///< the card that the pool guarantees
    int cardQuality = 0;
    std::string bundleName; ///< the pack of a bundle pool
    int bundleQuality = 0;
    FIELDS(name, desc, order, pic, text, cardName, cardQuality, bundleName, bundleQuality)
};

namespace meskar_resconf {
extern const Sheet<DrawLook>& draw;
} // namespace meskar_resconf
