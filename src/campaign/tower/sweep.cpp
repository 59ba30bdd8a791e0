#include "campaign/tower/sweep.h"

#include <utility>

#include "base/numbers.h"
#include "campaign/tower/sweep_log.h"
#include "campaign/tower/tower_floors.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "core/network.h"
#include "host/bridge/clock.h"
#include "ui/requests.h"

GameState<SweepData> pveSaodangInfo;

namespace {

void QZPveSaodangSchedule(int64_t sysTick) {
    SweepData& sweep = *pveSaodangInfo;
    const bool floorsLeft = sweep.nextFloor <= sweep.maxFloor;
    if (floorsLeft && sweep.time <= CQZUtilGetServerTime() && std::exchange(sweep.pveSaodangNetFlag, false))
        // raw send: a sweep step leaves touch free; the flag keeps one on its way
        QZNetSendProt(SweepFloorRequest{});
    // The dots move on in this frame too, even when it is the last.
    animateSweepLabel(sweep.nextFloor, sysTick);
    if (!floorsLeft)
        QZClearPveSaodangSchedule();
}

void allowNextStepIn(int seconds) {
    pveSaodangInfo->pveSaodangNetFlag = true;
    pveSaodangInfo->time = CQZUtilGetServerTime() + seconds;
}

void QZResponePveSaodang(const SweepFloorReply& reply) {
    if (reply.result == SweepFloorReply::notDue) {
        allowNextStepIn(QZGetPveSaodangRaidsTime() / 2);
        return;
    }
    allowNextStepIn(QZGetPveSaodangRaidsTime());
    const int floor = pveSaodangInfo->nextFloor;
    towerData->pveCurrentFloor = floor;
    pveSaodangInfo->nextFloor = clampToInt(int64_t{floor} + 1);
    towerSignals->floorSwept.emit(reply.rewardList.empty() ? ProtFloorRewards{.floor = floor}
                                                           : reply.rewardList.front());
}

/// A sweep that has begun is found by the next look at the tower, which opens the sweep screen.
void QZResponePveSaodangStart() {
    QZRequestPveC2S();
}

void QZPveSaodangResponeStop() {
    QZClearPveSaodangSchedule();
    towerSignals->sweepStopped.emit();
}

} // namespace

void initSweep() {
    onReply<SweepStartReply>(QZResponePveSaodangStart);
    // A result of 1 is no refusal: the floor is not due yet. Its request locks nothing.
    onReply(QZResponePveSaodang, {.unlocks = false, .oneIsSuccess = true});
    onReply<SweepStopReply>(QZPveSaodangResponeStop);
    bindSweepLogCallbacks();
}

void requestSweepStart() {
    request(SweepStartRequest{});
}

void QZPveSaodangStop() {
    request(SweepStopRequest{});
}

void beginSweepSteps() {
    pveSaodangInfo->pveSaodangNetFlag = true;
    pveSaodangInfo->pveSaodangSchedule = QZScheduleRegister(0, scheduleEndless, QZPveSaodangSchedule);
}

void resumeSweep() {
    if (!QZGetIsSaodanging())
        return;
    pveSaodangInfo->pveSaodangNetFlag = false;
    QZRequestPveC2S();
}

bool QZGetIsSaodanging() {
    return pveSaodangInfo->pveSaodangSchedule != ScheduleId{};
}

void QZClearPveSaodangSchedule() {
    QZScheduleDelete(std::exchange(pveSaodangInfo->pveSaodangSchedule, {}));
    hideSweepLabel();
}
