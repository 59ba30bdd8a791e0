#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "arena/arena.h"
#include "base/game_state.h"
#include "core/signal.h"
#include "protocol/messages/arena.h"
#include "ui/drops.h"

// The arena's state: what its replies said, kept for the whole run. Leaving the arena or a reconnect keeps it; the next
// state reply overwrites it.

/// An opponent of the list, rated against the player's power when the list came.
struct DuelOpponent {
    int charId = -1;
    std::string name;
    std::optional<int> cardStaticId;
    int cardDynamicId = -1; ///< the leader card's server id, carried as the list gives it
    int level = 0;
    int64_t fighting = 0;
    int skillLevel = -1; ///< carried as the list gives it
    bool beaten = false;
    int star = 0;
    int reward = 0;
};

/// A row of the arena's exchange shop.
struct DuelShopRow {
    int id = 0;
    int dropId = 0;
    std::vector<Goods> dropData;
    int lvLimit = 0; ///< carried from the shop sheet; the arena shop does not weigh it
    int price = 0;
    int order = 0;
    int times = 0;
    int timesLimit = -1; ///< -1 for no limit
};

struct DuelState {
    std::vector<DuelOpponent> roleList;
    int64_t refreshTime = 0;
    int duelCount = 0;
    int jadeCount = 0;
    int64_t power = 0;
    std::vector<DuelShopRow> shopList;
    int battleReward = 0;
    std::optional<ArenaPricesReply> buyInfo;
    /// The opponent of the current challenge.
    std::optional<DuelOpponent> battleCharInfo;
};

extern GameState<DuelState> DuelPublicNO;

/// What the arena's screens hear of once a reply has been applied.
struct DuelSignals {
    Signal<> countChanged;
    Signal<> cooldownChanged;
    Signal<> listChanged;
    /// An exchange that went through: its row id.
    Signal<int> exchanged;
};

extern GameState<DuelSignals> duelSignals;

namespace DuelNetFunc {
/// The arena's state; its reply runs `call`, then opens the arena screen.
void sEnter(Callback call = {});
/// Challenges an opponent; its reply opens the formation.
void sDuel(int charId);
/// Buys challenges: 1 the first offer, 2 the second.
void sBuyDuelCount(int buyType);
/// The offers for challenges; the reply goes to `call`, or opens the buy box.
void sGetBuyDuelCount(std::function<void(const ArenaPricesReply&)> call = {});
void sRefresh();
void sDelRefreshTime();
/// An opponent's three teams, for the comparison; the hero ladder asks it too.
void sCom(int charId);
/// Settles the current challenge without a replay, and opens the result panel.
void sGetBattleResult(int charId);
/// Empties the skipped battle's continuation: a played battle's own result opens the panel.
void forgetSkippedBattle();
} // namespace DuelNetFunc

/// Registers the arena's replies.
void initDuelNet();
