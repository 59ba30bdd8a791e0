#include "campaign/tower/tower_messages.h"

#include <utility>

#include "campaign/tower/sweep.h"
#include "campaign/tower/tower_battles.h"
#include "campaign/tower/tower_model.h"
#include "core/batches.h"
#include "core/features.h"
#include "core/network.h"
#include "ui/requests.h"

namespace {

GameState<BatchedList<ProtFloorRewards>> sweepLog;
GameState<BatchedList<ProtFloorOccupant>> pveRewardsListInfo;

template <class Reply>
void takeResetCounts(const Reply& reply) {
    towerData->pveFreeResetCount = reply.freeResetCount;
    towerData->pveResetCount = reply.resetCount;
    if constexpr (requires { reply.maxResetCount; })
        towerData->pveMaxResetCount = reply.maxResetCount;
}

// Its result is the sweep's state, and only another value is a refusal; its request locks nothing.
void QZPveResponeSaodangInfo(const SweepStateReply& reply) {
    const bool hasSweep = reply.result == SweepStateReply::running || reply.result == SweepStateReply::ended;
    if (!hasSweep && reply.result != SweepStateReply::none) {
        showRefusal(reply.result, Refusal::box);
        return;
    }
    // Batches of either kind count; only those of a sweep bring its log.
    if (hasSweep)
        takeResetCounts(reply);
    const auto log = sweepLog->add(hasSweep ? reply.rewardList : std::vector<ProtFloorRewards>{}, reply.batchCount);
    if (!log)
        return;
    if (!hasSweep) {
        // raw send: the tower's queries leave touch free
        QZNetSendProt(TowerStateRequest{});
        return;
    }
    towerData->pveMaxFloor = reply.maxFloor;
    towerData->pveCurrentFloor = reply.nextFloor - 1;
    if (towerScreens->sweep)
        towerScreens->sweep(*log, reply);
}

void QZResponePveInfo(const TowerStateReply& reply) {
    towerData->pveMaxFloor = reply.maxFloor;
    towerData->pveCurrentFloor = reply.currentFloor;
    takeResetCounts(reply);
    request(FloorOccupantRequest{.floorId = QZGetNextFloor()});
}

void QZResponePveOccupyInfo(const FloorOccupantReply& reply) {
    towerData->pvePlayerInfo = reply.captureList.empty() ? ProtFloorOccupant{} : reply.captureList.front();
    if (towerScreens->tower)
        towerScreens->tower();
}

void QZResponePveResetCount(const TowerResetReply& reply) {
    if (reply.result != 0)
        return;
    takeResetCounts(reply);
    towerData->pveCurrentFloor = 0;
    towerSignals->climbReset.emit();
}

void QZResponeRewardsList(const TowerOccupantsReply& reply) {
    const auto holders = pveRewardsListInfo->add(reply.captureList, reply.batchCount);
    if (holders && towerScreens->floorList)
        towerScreens->floorList(*holders);
}

} // namespace

void initTower() {
    QZProtRegHandler(QZPveResponeSaodangInfo);
    // It unlocks touch although its request locked nothing; the request that follows locks it again.
    onReply(QZResponePveInfo);
    onReply(QZResponePveOccupyInfo);
    onReply(QZResponePveResetCount);
    // Each batch is gathered whatever its result.
    onReply(QZResponeRewardsList, {.refusal = Refusal::silent, .onRefused = QZResponeRewardsList});
    initTowerBattles();
    initSweep();
}

void QZRequestPveC2S() {
    // raw send: the tower's queries leave touch free
    QZNetSendProt(SweepStateRequest{});
}

void reopenTower() {
    towerData->pveIsAnimation = false;
    QZgameOpenOneFunction(QZgameFunctionType::openPve);
}

void QZRequestRewardsList() {
    pveRewardsListInfo.clear();
    request(TowerOccupantsRequest{});
}

void requestTowerReset() {
    request(TowerResetRequest{});
}
