#pragma once

#include "data/sheet.h"

// The display table's rows for the tutors of the study: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct TutorLook : SheetRow {
    std::string icon, name;
    FIELDS(icon, name)
};

namespace meskar_resconf {
extern const Sheet<TutorLook>& studies;
} // namespace meskar_resconf
