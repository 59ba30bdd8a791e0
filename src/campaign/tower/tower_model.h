#pragma once

#include <functional>
#include <vector>

#include "base/game_state.h"
#include "campaign/result_record.h"
#include "core/signal.h"
#include "host/bridge/types.h"
#include "protocol/messages/maze.h"

// The client's copy of the tower's latest replies. Every opening asks the server again.

enum class TowerBattle { climb, occupy };

/// The `charId` of a floor that nobody holds.
inline constexpr int noHolder = -1;

struct TowerData {
    /// The highest floor won since the last reset, and the highest ever.
    int pveCurrentFloor = 1;
    int pveMaxFloor = 1;
    int pveFreeResetCount = 0;
    /// The paid resets that are left, and that are allowed in all.
    int pveResetCount = 0;
    int pveMaxResetCount = 0;
    TowerBattle pveBatType = TowerBattle::climb;
    /// Who holds the next floor.
    ProtFloorOccupant pvePlayerInfo;
    /// The player before the battle under way.
    PlayerSnapshot pveOldData;
    /// False has the next tower screen come without its slide-in.
    bool pveIsAnimation = true;
    /// Whether a battle's result has been asked for and not yet come.
    bool awaitsResult = false;
};

extern GameState<TowerData> towerData;

/// What the tower's screens hear of once a reply has been applied.
struct TowerSignals {
    /// The climb is back at floor 0.
    Signal<> climbReset;
    Signal<> sweepStopped;
    /// The entry of the floor just swept, for the log.
    Signal<const ProtFloorRewards&> floorSwept;
};

extern GameState<TowerSignals> towerSignals;

/// The screens that the tower's replies open. The model calls no screen: the feature's record, which sees both, fills
/// these in its wire step.
struct TowerScreens {
    Callback tower;
    std::function<void(const std::vector<ProtFloorRewards>& log, const SweepStateReply& info)> sweep;
    std::function<void(const std::vector<ProtFloorOccupant>& occupyList)> floorList;
};

extern GameState<TowerScreens> towerScreens;

int QZGetCurrentFloor();
/// The floor to fight: the one above the current floor, but the top floor at most.
int QZGetNextFloor();
/// The highest floor ever cleared.
int QZGetPveMaxPve();
/// Whether there are cleared floors above the current one.
bool hasFloorsToSweep();

int QZGetPveFreeResetCount();
int QZGetPveResetCount();
int QZGetPveResetMaxCount();
/// The diamonds that the next paid reset costs.
int QZGetPveResetCost();

TowerBattle QZGetBatType();
const ProtFloorOccupant& QZGetOccupyPlayerInfo();

/// The title of the floor on which the latest battle was fought.
std::string foughtFloorName(bool won);
