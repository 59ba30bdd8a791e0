#pragma once

#include <functional>
#include <optional>

#include "arena/arena_model.h"
#include "arena/compare_rows.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"

// The panel that ends every arena and hero ladder battle, and the line-up comparison that it opens.

/// The module of the panel shown last.
extern int globalBatModuleResult;

/// What the panel shows of a battle beside its outcome.
struct ResultSides {
    /// Blank on the panel when the feature has none.
    std::optional<DuelOpponent> opponent;
    int64_t ownPower = 0;
    /// The close button: queries the feature again, and runs `reset` before its screen opens.
    std::function<void(Callback reset)> reopen;
};

namespace DuelResultFunc {
/// The panel of a battle of module 2 or 6; for any other module it only records the module. The arena's sides come
/// from its state; the hero ladder gives its own.
void enter1(bool won, BattleModule module, std::optional<ResultSides> sides = std::nullopt);
} // namespace DuelResultFunc

namespace DuelFormationFunc {
/// The three pages that set the player's teams against the opponent's.
void enter(const ArenaCompareReply& reply);
/// An opponent's card as its comparison row shows it: the template's name and star, the life and power sent.
CardLine get_card_info(const ProtArenaCard& card);
} // namespace DuelFormationFunc
