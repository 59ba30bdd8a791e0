#pragma once

#include "data/sheet.h"

// The display table's rows for the activities: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct ActivityLook : SheetRow {
    std::string name, des;
    int sort = 1;
    std::string pic;  ///< list cell
    std::string text; ///< title picture
    FIELDS(name, des, sort, pic, text)
};

namespace meskar_resconf {
extern const Sheet<ActivityLook>& activity;
} // namespace meskar_resconf
