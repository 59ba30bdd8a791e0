/*
 * Holds the tower state that the message handlers write and the screens read, and derives from it
 * the floor to fight, whether a sweep is possible and the price of a reset.
 */
#include "campaign/tower/tower_model.h"

#include <algorithm>

#include "campaign/tower/tower_floors.h"

GameState<TowerData> towerData;
GameState<TowerSignals> towerSignals;
GameState<TowerScreens> towerScreens;

int QZGetCurrentFloor() {
    return towerData->pveCurrentFloor;
}

int QZGetNextFloor() {
    // Capped before the step up: with 100 floors, 12 gives 13, 99 gives 100, and 100 stays at 100.
    return std::min(QZGetCurrentFloor(), QZGetMaxCanPlayFloor() - 1) + 1;
}

int QZGetPveMaxPve() {
    return towerData->pveMaxFloor;
}

bool hasFloorsToSweep() {
    return QZGetCurrentFloor() < QZGetPveMaxPve();
}

int QZGetPveFreeResetCount() {
    return towerData->pveFreeResetCount;
}

int QZGetPveResetCount() {
    return towerData->pveResetCount;
}

int QZGetPveResetMaxCount() {
    return towerData->pveMaxResetCount;
}

int QZGetPveResetCost() {
    return towerResetPrice(QZGetPveResetCount(), QZGetPveResetMaxCount());
}

TowerBattle QZGetBatType() {
    return towerData->pveBatType;
}

const ProtFloorOccupant& QZGetOccupyPlayerInfo() {
    return towerData->pvePlayerInfo;
}

// Call it once the result is applied: a won climb has already moved the current floor up, and a
// won occupation has stored its floor with the holder.
std::string foughtFloorName(bool won) {
    if (!won)
        return QZGetPveStageName(QZGetNextFloor());
    const bool climbed = QZGetBatType() == TowerBattle::climb;
    return QZGetPveStageName(climbed ? QZGetCurrentFloor() : QZGetOccupyPlayerInfo().floor);
}
