#pragma once

#include "protocol/message.h"
#include "protocol/messages/common.h"

// The arena (protNewArena). `fighting` is a battle power and `refreshTime` the seconds of cooldown left. Refusals come
// as ErrorCodePush.

/// An opponent; `flag` is 1 once beaten.
struct ProtArenaOpponent {
    int charId = -1;
    std::string name;
    int cardStaticId = -1;
    int cardDynamicId = -1;
    int level = -1;
    int fighting = -1;
    int skillLevel = -1;
    int flag = -1;
    FIELDS(charId, name, cardStaticId, cardDynamicId, level, fighting, skillLevel, flag)
};

/// A card of an opponent's team `order`.
struct ProtArenaCard {
    int order = -1;
    int pos = -1;
    int staticId = -1;
    int level = -1;
    int hp = -1;
    int fighting = -1;
    FIELDS(order, pos, staticId, level, hp, fighting)
};

/// A number of challenges and their price in diamonds.
struct ProtChallengeOffer {
    int times = -1;
    int price = -1;
    FIELDS(times, price)
};

/// Asks for the arena's state.
struct ArenaStateRequest : Message<1400> {};

/// The challenges left, the magatama owned and the opponents.
struct ArenaStateReply : Message<1401> {
    int challenge_times = -1;
    int magatama = -1;
    int fighting = -1;
    int refreshTime = -1;
    std::vector<ProtArenaOpponent> challenge_list;
    FIELDS(challenge_times, magatama, fighting, refreshTime, challenge_list)
};

/// Challenges an opponent.
struct ArenaChallengeRequest : Message<1402> {
    int challenge_role_id = -1;
    FIELDS(challenge_role_id)
};

/// The challenge is accepted.
struct ArenaChallengeReply : Message<1403> {
    int result = -1;
    FIELDS(result)
};

/// `buyType` is 1 for one purchase, 2 for all.
struct ArenaBuyChallengesRequest : Message<1404> {
    int buyType = -1;
    FIELDS(buyType)
};

/// The challenges left.
struct ArenaBuyChallengesReply : Message<1405> {
    int result = -1;
    int left_times = -1;
    FIELDS(result, left_times)
};

/// Asks for an opponent's teams; the hero ladder uses it too.
struct ArenaCompareRequest : Message<1406> {
    int challenge_role_id = -1;
    FIELDS(challenge_role_id)
};

/// The opponent's cards.
struct ArenaCompareReply : Message<1407> {
    std::vector<ProtArenaCard> challenge_list;
    FIELDS(challenge_list)
};

/// Asks for the prices of challenges.
struct ArenaPricesRequest : Message<1408> {};

/// Two offers, one purchase and all at once, and the challenges that may still be bought today.
struct ArenaPricesReply : Message<1409> {
    std::vector<ProtChallengeOffer> canBuy_list;
    int maxCanBuy = -1;
    FIELDS(canBuy_list, maxCanBuy)
};

/// Asks for new opponents.
struct ArenaRefreshRequest : Message<1410> {};

/// The new cooldown and opponents.
struct ArenaRefreshReply : Message<1411> {
    int result = -1;
    int refreshTime = -1;
    std::vector<ProtArenaOpponent> challenge_list;
    FIELDS(result, refreshTime, challenge_list)
};

/// Pays to clear the refresh cooldown.
struct ArenaClearCooldownRequest : Message<1412> {};

/// The cooldown is cleared.
struct ArenaClearCooldownReply : Message<1413> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the exchanges made in the arena's shop and the soul shop.
struct ExchangeCountsRequest : Message<1414> {};

/// The exchanges made.
struct ExchangeCountsReply : Message<1415> {
    std::vector<ProtExchangeCount> exchangeInfo;
    FIELDS(exchangeInfo)
};

/// Exchanges one shop row.
struct ExchangeRequest : Message<1416> {
    int id = -1;
    FIELDS(id)
};

/// The row exchanged; `count` is the currency left.
struct ExchangeReply : Message<1417> {
    int result = -1;
    int count = -1;
    int id = -1;
    FIELDS(result, count, id)
};

/// Takes a challenge's result without its replay.
struct ArenaSkipBattleRequest : Message<1418> {
    int challenge_role_id = -1;
    FIELDS(challenge_role_id)
};

/// The magatama won; `result` is no error code here: 1 won, else lost.
struct ArenaSkipBattleReply : Message<1419> {
    int reward = -1;
    int result = -1;
    FIELDS(reward, result)
};
