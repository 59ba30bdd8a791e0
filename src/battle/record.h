#pragma once

#include <variant>
#include <vector>

#include "base/game_state.h"
#include "protocol/messages/battle.h"

/// The record of one fight, which arrives whole before any of it is shown.
struct BattleRecord {
    using Entry = std::variant<BattleFighterReply, BattleActionReply, BattleBuffReply>;

    std::vector<Entry> batArray_protCaches;
    /// The next entry to consume.
    size_t batVar_throwProtCacheIndex = 0;
    bool batVar_canSendBattleStartProt = true;
    /// From a start request to the end of its record. Record messages that come at another time are ignored.
    bool awaited = false;

    bool isUsedUp() const { return batVar_throwProtCacheIndex >= batArray_protCaches.size(); }

    /// The entry at the cursor, when it is of that kind.
    template <class Kind>
    const Kind* next() const {
        return isUsedUp() ? nullptr : std::get_if<Kind>(&batArray_protCaches[batVar_throwProtCacheIndex]);
    }
};

extern GameState<BattleRecord> batRecord;

/// Registers the handlers of the record and of the speed reply.
void registerBattleHandlers();

/// Empties the record.
void QZBatCacheInit();

/// Asks for a fight, with touch locked until its record has come.
void NSMsgBattleStart(BattleModule moduleId, int targetId);

/// Has the server keep the speed level.
void NSMsgBattleSetSpeed(int lv);
