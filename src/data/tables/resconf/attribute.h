#pragma once

#include "data/sheet.h"

// The display table's rows for the rises of attributes: names, texts and pictures.

struct AttributeLook : SheetRow {
    std::vector<std::string> attributePic; ///< first the picture name of the rise effect
    FIELDS(attributePic)
};

namespace meskar_resconf {
extern const Sheet<AttributeLook>& attribute;
} // namespace meskar_resconf
