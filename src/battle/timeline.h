#pragma once

#include "protocol/messages/battle.h"

/// Turns one action message into timed actions in the replay's queue. False when the buff banner holds it back, so
/// that it must be offered again.
bool mBatInsertNewAction(const BattleActionReply& record);
