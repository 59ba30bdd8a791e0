#pragma once

#include "data/sheet.h"

// The display table's rows for the chip collections: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct ChipActivityLook : SheetRow {
    std::string name; ///< of the collection's reward
    std::string tagPic, listPic, adPic;
    FIELDS(name, tagPic, listPic, adPic)
};

namespace meskar_resconf {
extern const Sheet<ChipActivityLook>& teskChip;
} // namespace meskar_resconf
