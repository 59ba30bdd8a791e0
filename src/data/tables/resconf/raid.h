#pragma once

#include "data/sheet.h"

// The display table's rows for the guild raid's groups and stages: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct RaidGroupLook : SheetRow {
    std::string sceneMap, textTitle;
    std::string text; ///< shown while the group is not open
    FIELDS(sceneMap, textTitle, text)
};

struct RaidStageLook : SheetRow {
    std::string name;
    std::pair<int, int> point; ///< on the raid map
    int icon = 0;              ///< card id of the boss
    std::vector<int> showBox;  ///< drop ids of the loot shown
    std::string guideDes, rewardDes;
    FIELDS(name, point, icon, showBox, guideDes, rewardDes)
};

namespace meskar_resconf {
extern const Sheet<RaidGroupLook>& secretGroup;
extern const Sheet<RaidStageLook>& secretInstance;
} // namespace meskar_resconf
