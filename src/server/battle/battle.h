#pragma once

#include <functional>

#include "server/battle/simulator.h"
#include "server/frame/rules.h"

// How a mode takes part in battles:
//
//     addBattleMode(rules, BattleModule::pet, {.prepare = meetGuardian, .conclude = noteGuardianOutcome});
//
//     Encounter meetGuardian(Context& context, int targetId) {
//         require(targetId == context.player.read<PetSave>().guardian, errcode::...);
//         return {playerArmy(context.player), monsterArmy(targetId)};
//     }

namespace server {

struct BattleMode {
    /// Checks a start request's target, charges what it costs and says who fights. A refusal ends the battle unfought.
    std::function<Encounter(Context&, int targetId)> prepare;
    /// Hears the outcome, in the same transaction. Nothing has been granted: the drops are the mode's to pay.
    std::function<void(Context&, int targetId, const BattleOutcome&)> conclude;
};

/// Has the mode answer the start requests of a module. A request that is resent after a reconnect gets the same
/// record again, and the mode does not hear of it.
void addBattleMode(Rules& rules, BattleModule module, BattleMode mode);

/// Tells that the client is past the latest battle, so that no later start request is taken for a resend of it. A mode
/// calls it when its result is fetched and when a new attempt begins.
void settleBattle(Context& context);

/// Fights without a replay, for skips and sweeps.
BattleOutcome fightUnseen(Context& context, const Encounter& encounter);

} // namespace server
