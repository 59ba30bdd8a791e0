#pragma once

#include <vector>

#include "base/game_state.h"
#include "core/slot.h"
#include "host/bridge/types.h"
#include "protocol/messages/arena.h"

// What later features use of the arena and the hero ladder: the arena's exchange requests and the count of exchanges
// per shop row, which the soul shop of the invasion shares, and the ladder's vigor, which the invasion shares too.

/// What the arena asks of the invasion, whose soul shop shares the exchange counts and whose vigor is the ladder's.
struct ArenaSlots {
    /// The arena hands the invasion the exchange counts of its soul shop: kind 3 opens it, 4 redraws it.
    Slot<void(int shopKind, const std::vector<ProtExchangeCount>& counts)> soulShopCounts{"invasion", "soulShopCounts"};
    /// The arena hands the invasion the reply to an exchange of the soul shop, whatever its result.
    Slot<void(const ExchangeReply& reply)> soulShopExchanged{"invasion", "soulShopExchanged"};
    /// The ladder's query hands the invasion the vigor that the two share.
    Slot<void(int vigor)> vigorChanged{"invasion", "vigorChanged"};
    /// The ladder's screen has the invasion open its box that buys vigor.
    Slot<void()> buyVigor{"invasion", "buyVigor"};
};

extern GameState<ArenaSlots> arenaSlots;

namespace DuelNetFunc {
/// Asks for the exchange counts; then the shop of that kind opens: 1 the arena's, 3 the soul shop, 4 its redraw.
void sEnterShop(int shopType);
/// Exchanges one shop row.
void sShopExchange(int id);
} // namespace DuelNetFunc

/// Adds one exchange of a shop row; an id that no shop row has is ignored.
void QZAddExchangeCount(int id);
/// How often the player has exchanged a shop row.
int QZGetGoodsExchangeCount(int id);
/// Whether a shop row may still be exchanged.
bool QZGetGoodExchangeLimit(int id);
/// Greys an exchange button whose row may not be exchanged any more, with the prompt that says why.
void QZSetExchangeButtonState(NodeId button, int id);

namespace HeroMainFunc {
/// Redraws the ladder's vigor count, as after a purchase of vigor; nothing while its header is not shown.
void drawCount(int num);
} // namespace HeroMainFunc

/// The ladder's vigor, which the boss invasion shares, as the latest ladder query left it.
int ladderVigor();
