#pragma once

#include "data/sheet.h"

// The display table's rows for the campaign's chapters and stages: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct ChapterLook : SheetRow {
    std::string chapter, name, desc;
    std::string iconLow, iconMid, iconHigh;    ///< star boxes, after "res/"
    std::string chestLow, chestMid, chestHigh; ///< their names
    FIELDS(chapter, name, desc, iconLow, iconMid, iconHigh, chestLow, chestMid, chestHigh)
};

struct StageLook : SheetRow {
    std::string name;
    int extra = 0;    ///< 1: a special stage
    int showCard = 0; ///< shown on a special stage
    FIELDS(name, extra, showCard)
};

namespace meskar_resconf {
extern const Sheet<ChapterLook>& instancegroup;
extern const Sheet<StageLook>& instance;
} // namespace meskar_resconf
