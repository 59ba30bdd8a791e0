#pragma once

#include "data/sheet.h"

// The display table's rows for the holy beasts: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

/// A movie laid on a holy beast's full picture.
struct BeastEffect {
    int baseAnim = 0;
    int x = 0;
    int fromTop = 0;
    FIELDS(baseAnim, x, fromTop)
};

struct HolyBeastLook : SheetRow {
    static constexpr int fallbackId = 5001;

    std::string name, icon, bigIcon, textTitle;
    std::vector<BeastEffect> animation;
    FIELDS(name, icon, bigIcon, textTitle, animation)
};

namespace meskar_resconf {
extern const Sheet<HolyBeastLook>& holyBeast;
} // namespace meskar_resconf
