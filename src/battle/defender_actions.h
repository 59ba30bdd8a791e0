#pragma once

#include <vector>

#include "battle/formation.h"
#include "protocol/messages/battle.h"

// What an action does to its defenders. Each call queues one action at a tick of the run's clock; nothing is queued for
// a place where nobody stands.

/// The floating number and the change of the life bar.
void _batCreateDeferJumpNumAction(const BattleActionReply& record, double startTick);

/// The hit, death, revival, heal or dodge, and the drop; tells when it is over.
double _batCreateDeferResponseAction(const BattleActionReply& record, double startTick);

/// The multipliers of a pre-battle buff.
void _batCreateDeferBuffValueAction(BatPlace defender, const std::vector<ProtBattleEffect>& effectList,
                                    double startTick);

/// Adds or removes a buff's lasting movie.
void _batCreateBuffAnimAction(BatPlace bearer, bool added, int buffId, double startTick);

/// Ends the defender's part in the action.
void _batCreateDeleteDeferAction(BatPlace defender, double startTick);
