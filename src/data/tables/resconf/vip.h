#pragma once

#include "data/sheet.h"

// The display table's rows for the recharge reward tiers: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

/// A recharge reward tier.
struct VipLook : SheetRow {
    std::string desc, privilege;
    std::string icon; ///< after "res/"
    FIELDS(desc, privilege, icon)
};

namespace meskar_resconf {
extern const Sheet<VipLook>& vip;
} // namespace meskar_resconf
