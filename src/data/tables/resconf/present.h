#pragma once

#include "data/sheet.h"

// The display table's rows for the presents: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct PresentLook : SheetRow {
    std::string name;
    int quality = 1;
    std::string icon, boxName;
    FIELDS(name, quality, icon, boxName)
};

namespace meskar_resconf {
extern const Sheet<PresentLook>& present;
} // namespace meskar_resconf
