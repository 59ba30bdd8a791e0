#pragma once

#include <map>

#include "protocol/messages/pet.h"

namespace server {

struct RegionCell {
    PetItemType holds = PetItemType::none;
    bool uncovered = false;
    /// The player who waits there, once met.
    int charId = 0;
    FIELDS(holds, uncovered, charId)
};

/// A region under exploration. All its cells are dealt on entry.
struct RegionProgress {
    int place = 1;
    std::map<int, RegionCell> cells;
    FIELDS(place, cells)
};

/// The day's exploring; midnight clears it.
struct PetExpedition {
    static constexpr std::string_view sectionName = "petExpedition";

    /// The region entered last.
    int current = 0;
    std::map<int, RegionProgress> regions;
    /// By the character who lost them.
    std::map<int, int> soulsTaken;
    FIELDS(current, regions, soulsTaken)
};

} // namespace server
