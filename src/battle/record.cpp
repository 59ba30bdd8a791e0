#include "battle/record.h"

#include "base/log.h"
#include "battle/battle_flow.h"
#include "battle/battle_state.h"
#include "battle/hud.h"
#include "core/dispatch.h"
#include "core/network.h"
#include "core/player.h"
#include "protocol/codec.h"
#include "ui/requests.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

GameState<BattleRecord> batRecord;

namespace {

template <class Entry>
void cacheEntry(const Entry& entry) {
    if (batRecord->awaited)
        batRecord->batArray_protCaches.emplace_back(entry);
}

void NRMsgBattleChar(const BattleFighterReply& reply) {
    cacheEntry(reply);
}

void NRMsgBattleAction(const BattleActionReply& reply) {
    cacheEntry(reply);
}

void NRMSgBattleBuff(const BattleBuffReply& reply) {
    cacheEntry(reply);
}

/// A record awaited is read straight into its next entry; a part that comes at another time, or that is malformed,
/// takes the common road, which ignores it.
template <class Entry>
std::optional<MessageView> readEntry(std::string_view bytes) {
    if (!batRecord->awaited)
        return std::nullopt;
    std::vector<BattleRecord::Entry>& entries = batRecord->batArray_protCaches;
    Entry& entry = std::get<Entry>(entries.emplace_back(std::in_place_type<Entry>));
    if (decodeOver(bytes, entry) == 0) {
        entries.pop_back();
        return std::nullopt;
    }
    logDebug("Battle record entry {} of message {}", entries.size(), Entry::protId);
    return entry;
}

/// Ends the wait for the record; false for an end that no start awaited.
bool endAwaitedRecord() {
    if (!std::exchange(batRecord->awaited, false))
        return false;
    batRecord->batVar_canSendBattleStartProt = true;
    return true;
}

/// The record is whole; `victory`, not `result`, tells how the battle went.
void NRMsgBattleOver(const BattleOverReply& reply) {
    if (!endAwaitedRecord())
        return;
    globalBat->batVar_resultVictory = reply.victory == 1;
    QZBatStartCreate();
}

/// A refusal is not shown. With nothing of its record come the battle leaves by its mode's exit, with no outcome; a
/// part of a record that has come stays cached, and the screen that asked stays too.
void onRefusedBattle(const BattleOverReply& reply) {
    if (!endAwaitedRecord())
        return;
    if (batRecord->batArray_protCaches.empty()) {
        logInfo("The battle was refused with {}", reply.result);
        QZBatExit();
    } else {
        logWarning("The battle was refused with {} after {} entries of its record", reply.result,
                   batRecord->batArray_protCaches.size());
    }
}

void NRMsgBattleSetSpeed() {
    globalCharData->battleSpeedLv = batVar_playSpeedLv();
}

} // namespace

void registerBattleHandlers() {
    // The parts of a record come before its end and answer nothing on their own; their `result` means nothing.
    QZProtRegHandler(NRMsgBattleChar);
    QZProtRegHandler(NRMsgBattleAction);
    QZProtRegHandler(NRMSgBattleBuff);
    QZProtRegReader(BattleFighterReply::protId, readEntry<BattleFighterReply>);
    QZProtRegReader(BattleActionReply::protId, readEntry<BattleActionReply>);
    QZProtRegReader(BattleBuffReply::protId, readEntry<BattleBuffReply>);
    onReply(NRMsgBattleOver, {.refusal = Refusal::silent, .onRefused = onRefusedBattle});
    // The speed's request leaves touch free, and a refusal keeps the stored level.
    onReply<BattleSpeedReply>(NRMsgBattleSetSpeed, {.refusal = Refusal::silent, .unlocks = false});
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
    if (!batRecord->batVar_canSendBattleStartProt) {
        logWarning("【Warning】重复发送战斗开始协议");
        return;
    }
    batRecord->batVar_canSendBattleStartProt = false;
    batRecord->awaited = true;
    logDebug("NSMsgBattleStart module {} target {}", static_cast<int>(moduleId), targetId);
    globalBat->batVar_sendTargetId = targetId;
    request(BattleStartRequest{.targetId = targetId, .moduleId = static_cast<int>(moduleId)});
}

void NSMsgBattleSetSpeed(int lv) {
    // raw send: nothing waits on the speed's reply
    QZNetSendProt(BattleSpeedRequest{.battleSpeed = lv});
}
