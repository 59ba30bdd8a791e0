#pragma once

#include "data/sheet.h"

// The display table's rows for the arena's and the ladder's titles: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

/// An arena or ladder title.
struct DuelTitleLook : SheetRow {
    std::string name, icon;
    std::string text; ///< title picture
    FIELDS(name, icon, text)
};

namespace meskar_resconf {
extern const Sheet<DuelTitleLook>& duelname;
} // namespace meskar_resconf
