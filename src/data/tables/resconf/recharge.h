#pragma once

#include "data/sheet.h"

// The display table's rows for the recharge offers: names, texts and pictures.

struct RechargeLook : SheetRow {
    std::string name, first_name, des, first_des;
    FIELDS(name, first_name, des, first_des)
};

namespace meskar_resconf {
extern const Sheet<RechargeLook>& recharge;
} // namespace meskar_resconf
