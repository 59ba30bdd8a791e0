#include "campaign/tower/sweep.h"

#include <utility>

#include "base/numbers.h"
#include "campaign/tower/sweep_log.h"
#include "campaign/tower/tower_bar.h"
#include "campaign/tower/tower_floors.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "core/network.h"
#include "host/bridge/clock.h"
#include "ui/errors.h"

GameState<SweepData> pveSaodangInfo;

namespace {

void QZPveSaodangSchedule(int64_t sysTick) {
    SweepData& sweep = *pveSaodangInfo;
    if (sweep.nextFloor > sweep.maxFloor) {
        QZClearPveSaodangSchedule();
        return;
    }
    if (sweep.time <= CQZUtilGetServerTime() && std::exchange(sweep.pveSaodangNetFlag, false))
        QZNetSendProt(SweepFloorRequest{});
    animateSweepLabel(sweep.nextFloor, sysTick);
}

void allowNextStepIn(int seconds) {
    pveSaodangInfo->pveSaodangNetFlag = true;
    pveSaodangInfo->time = CQZUtilGetServerTime() + seconds;
}

void showSweptFloor(const ProtFloorRewards& entry) {
    const bool isLast = entry.floor >= pveSaodangInfo->maxFloor;
    QZPveSaodangAddRewards(entry, isLast);
    if (isLast) {
        QZClearPveSaodangSchedule();
        showBarButton(BarButton::reset);
    }
    showBarFloor(QZGetNextFloor());
}

void QZResponePveSaodang(const SweepFloorReply& reply) {
    if (reply.result == SweepFloorReply::notDue) {
        allowNextStepIn(QZGetPveSaodangRaidsTime() / 2);
        return;
    }
    if (reply.result != 0) {
        showErrorText(reply.result);
        return;
    }
    allowNextStepIn(QZGetPveSaodangRaidsTime());
    const int floor = pveSaodangInfo->nextFloor;
    towerData->pveCurrentFloor = floor;
    pveSaodangInfo->nextFloor = clampToInt(int64_t{floor} + 1);
    if (isSweepLogOpen())
        showSweptFloor(reply.rewardList.empty() ? ProtFloorRewards{.floor = floor} : reply.rewardList.front());
}

void QZResponePveSaodangStart(const SweepStartReply& reply) {
    if (acceptReply(reply.result))
        QZRequestPveC2S();
}

void QZPveSaodangResponeStop(const SweepStopReply& reply) {
    if (!acceptReply(reply.result))
        return;
    QZClearPveSaodangSchedule();
    showBarButton(BarButton::sweep);
}

} // namespace

void initSweep() {
    QZProtRegHandler(QZResponePveSaodangStart);
    QZProtRegHandler(QZResponePveSaodang);
    QZProtRegHandler(QZPveSaodangResponeStop);
    bindSweepLogCallbacks();
}

void requestSweepStart() {
    lockTouchAndSend(SweepStartRequest{});
}

void QZPveSaodangStop() {
    lockTouchAndSend(SweepStopRequest{});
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
