#include "battle/record.h"

#include "base/log.h"
#include "battle/battle_flow.h"
#include "battle/battle_state.h"
#include "battle/hud.h"
#include "core/network.h"
#include "core/player.h"

#include <utility>

GameState<BattleRecord> batRecord;

namespace {

template <class Entry>
void cacheEntry(const Entry& entry) {
    if (batRecord->awaited)
        batRecord->batArray_protCaches.emplace_back(entry);
}

void NRMsgBattleOver(const BattleOverReply& reply) {
    if (!std::exchange(batRecord->awaited, false))
        return;
    batRecord->batVar_canSendBattleStartProt = true;
    unlockTouch();
    if (reply.result == 0) {
        globalBat->batVar_resultVictory = reply.victory == 1;
        QZBatStartCreate();
        return;
    }
    logInfo("The battle was refused with {}", reply.result);
    QZBatCacheInit();
    QZBatExit();
}

void NRMsgBattleSetSpeed(const BattleSpeedReply& reply) {
    if (reply.result == 0)
        globalCharData->battleSpeedLv = batVar_playSpeedLv();
}

} // namespace

void registerBattleHandlers() {
    QZProtRegHandler(cacheEntry<BattleFighterReply>);
    QZProtRegHandler(cacheEntry<BattleActionReply>);
    QZProtRegHandler(cacheEntry<BattleBuffReply>);
    QZProtRegHandler(NRMsgBattleOver);
    QZProtRegHandler(NRMsgBattleSetSpeed);
}

void QZBatCacheInit() {
    batRecord->batArray_protCaches.clear();
    batRecord->batVar_throwProtCacheIndex = 0;
}

void QZBatForgetPendingStart() {
    batRecord->batVar_canSendBattleStartProt = true;
    if (batRecord->awaited)
        QZBatCacheInit();
}

void NSMsgBattleStart(BattleModule moduleId, int targetId) {
    batRecord->batVar_canSendBattleStartProt = false;
    batRecord->awaited = true;
    globalBat->batVar_sendTargetId = targetId;
    lockTouchAndSend(BattleStartRequest{.targetId = targetId, .moduleId = static_cast<int>(moduleId)});
}

void NSMsgBattleSetSpeed(int lv) {
    QZNetSendProt(BattleSpeedRequest{.battleSpeed = lv});
}
