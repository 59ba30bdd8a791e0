#pragma once

#include "data/sheet.h"

// The display table's rows for the treasure box's prizes: names, texts and pictures.

/// A line of the treasure box's prize list.
struct OpenBoxLook : SheetRow {
    std::string showText;
    FIELDS(showText)
};

namespace meskar_resconf {
extern const Sheet<OpenBoxLook>& openBox;
} // namespace meskar_resconf
