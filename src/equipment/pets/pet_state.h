#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/game_state.h"
#include "core/signal.h"
#include "protocol/messages/pet.h"

// What the client knows of pet exploration. The progress inside a region lives on the server.

struct PetExploration {
    std::optional<int> regionId;
    int rolePos = 1;
    /// What stands on each uncovered cell.
    std::map<int, PetItemType> visiblePos;
    /// The cells next to the role.
    std::set<int> ableMovePos;
    /// Counts by region.
    std::map<int, int> traceList;
    std::map<int, int> soulList;
    /// 0 when the latest move met its cell for the first time.
    int newMeetFlag = 0;
    PetMoveReply meetData;
    std::optional<PetBattlePush> battleData;
    std::string regionName;
};

extern GameState<PetExploration> PetPublicNO;

/// What the region screen hears of once a reply has been applied.
struct PetSignals {
    /// The role has moved; `meetData` holds what it met.
    Signal<> moved;
    /// The role has gone through a portal into another region.
    Signal<> transferred;
    /// What stands on the role's cell has changed.
    Signal<> metItemChanged;
};

extern GameState<PetSignals> petSignals;

/// The title of the region screen. Set it before entering a region.
void QZPetDataSetRegionName(std::string name);
const std::string& QZPetDataGetRegionName();

/// The picture of the current region's pet.
std::string currentPetPicture();

/// A region's traces and souls; 0 when it has none.
int QZGetPetTraceCount(int regionId);
int QZGetPetSoulCount(int regionId);

/// The souls that can strengthen a pet held as equipment.
int QZGetPetSoulCountWithEquipDyId(int dyId);

namespace PetSceneLogicFunc {

/// The region of a pet held as equipment; 1 for anything else.
int getPetRegionId(int dyId);

/// Takes over the role's cell and the uncovered cells of a region.
void init(const PetEnterReply& prot);

} // namespace PetSceneLogicFunc
