#pragma once

#include <variant>

#include "protocol/messages/battle.h"
#include "server/battle/fighters.h"
#include "server/model/economy.h"

namespace server {

/// Who fights whom.
struct Encounter {
    Army own;
    Army enemy;
    FIELDS(own, enemy)
};

/// How a battle went, seen from the own side. A wave that is still undecided after the last round loses it.
struct BattleOutcome {
    bool won = false;
    int rounds = 0;    ///< over all waves
    int ownFallen = 0; ///< those who were revived do not count
    /// What the fallen enemies dropped.
    std::vector<Goods> drops;
    /// Both armies with the life that is left to each fighter.
    Encounter after;
};

using RecordEntry = std::variant<BattleFighterReply, BattleActionReply, BattleBuffReply>;

struct Battle {
    BattleOutcome outcome;
    /// The messages that replay it, in order.
    std::vector<RecordEntry> record;
};

/// Fights an encounter out. The same seed gives the same battle.
Battle simulateBattle(const Encounter& encounter, uint64_t seed);

} // namespace server
