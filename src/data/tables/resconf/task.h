#pragma once

#include "data/sheet.h"

// The display table's rows for the tasks: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct TaskLook : SheetRow {
    std::string targetDesc, desc, icon;
    FIELDS(targetDesc, desc, icon)
};

namespace meskar_resconf {
extern const Sheet<TaskLook>& task;
} // namespace meskar_resconf
