#pragma once

#include "protocol/message.h"
#include "protocol/messages/arena.h"

// The hero ladder and the older ranked arena (protArena). `jingli` is the vigor shared with the boss invasion. Refusals
// come as ErrorCodePush.

/// A listed player.
struct ProtLadderOpponent {
    int charId = -1;
    std::string name;
    int cardStaticId = -1;
    int cardDynamicId = -1;
    int level = -1;
    int rank = -1;
    int fighting = -1;
    int skillLevel = -1;
    int title = -1;
    FIELDS(charId, name, cardStaticId, cardDynamicId, level, rank, fighting, skillLevel, title)
};

/// A card of an opponent's team `order`.
struct ProtLadderCard {
    int order = -1;
    int pos = -1;
    int staticId = -1;
    int level = -1;
    FIELDS(order, pos, staticId, level)
};

/// A logged battle; `result` is 1 won, 0 lost; `flag` is 0 when the player attacked, 1 when attacked.
struct ProtLadderBattle {
    std::string challengeName;
    int result = -1;
    int reward = -1;
    int preRank = -1;
    int rank = -1;
    int flag = -1;
    FIELDS(challengeName, result, reward, preRank, rank, flag)
};

/// A ranked player.
struct ProtLadderRank {
    int charId = -1;
    std::string name;
    int cardStaticId = -1;
    int cardLv = -1;
    int level = -1;
    int rank = -1;
    int fighting = -1;
    int title = -1;
    FIELDS(charId, name, cardStaticId, cardLv, level, rank, fighting, title)
};

/// Asks for the ladder's state.
struct LadderStateRequest : Message<1300> {};

/// The player's standing and the listed players; `clearTime` is the time of the last challenge.
struct LadderStateReply : Message<1301> {
    int rank = -1;
    int challenge_times = -1;
    int magatama = -1;
    int honour = -1;
    int prerankDate = -1;
    int fighting = -1;
    int clearTime = -1;
    int jingli = -1;
    int jingli_updatetime = -1;
    std::vector<ProtLadderOpponent> challenge_list;
    FIELDS(rank, challenge_times, magatama, honour, prerankDate, fighting, clearTime, jingli, jingli_updatetime,
           challenge_list)
};

/// Challenges a player at the rank that was listed.
struct LadderChallengeRequest : Message<1306> {
    int challenge_role_id = -1;
    int challengeRank = -1;
    FIELDS(challenge_role_id, challengeRank)
};

/// The challenge is accepted.
struct LadderChallengeReply : Message<1307> {
    int result = -1;
    FIELDS(result)
};

/// Older arena: fetches the honour earned by rank.
struct LadderHonourRequest : Message<1308> {};

/// Older arena: the honour now owned.
struct LadderHonourReply : Message<1309> {
    int result = -1;
    int honour = -1;
    FIELDS(result, honour)
};

/// Older arena: `buyType` is 1 for one purchase, 2 for all.
struct LadderBuyChallengesRequest : Message<1310> {
    int buyType = -1;
    FIELDS(buyType)
};

/// Older arena: the challenges left.
struct LadderBuyChallengesReply : Message<1311> {
    int result = -1;
    int left_times = -1;
    FIELDS(result, left_times)
};

/// Older arena: exchanges one shop row.
struct LadderExchangeRequest : Message<1312> {
    int id = -1;
    FIELDS(id)
};

/// Older arena: the row exchanged and the currency left.
struct LadderExchangeReply : Message<1313> {
    int result = -1;
    int count = -1;
    int id = -1;
    FIELDS(result, count, id)
};

/// Older arena: asks for an opponent's teams.
struct LadderCompareRequest : Message<1314> {
    int challenge_role_id = -1;
    FIELDS(challenge_role_id)
};

/// Older arena: the opponent's cards.
struct LadderCompareReply : Message<1315> {
    std::vector<ProtLadderCard> challenge_list;
    FIELDS(challenge_list)
};

/// Older arena: asks for the prices of challenges.
struct LadderPricesRequest : Message<1316> {};

/// Older arena: the offers.
struct LadderPricesReply : Message<1317> {
    std::vector<ProtChallengeOffer> canBuy_list;
    int maxCanBuy = -1;
    FIELDS(canBuy_list, maxCanBuy)
};

/// Older arena: raises the player's title with honour.
struct LadderTitleRequest : Message<1318> {};

/// The new title and the honour left.
struct LadderTitleReply : Message<1319> {
    int title = -1;
    int honour = -1;
    int result = -1;
    FIELDS(title, honour, result)
};

/// Asks for the exchanges made. Unused by the client.
struct LadderExchangeCountsRequest : Message<1320> {};

/// The exchanges made. Unused by the client.
struct LadderExchangeCountsReply : Message<1321> {
    std::vector<ProtExchangeCount> exchangeInfo;
    FIELDS(exchangeInfo)
};

/// Asks for the player's battle log.
struct LadderLogRequest : Message<1322> {};

/// The battle log.
struct LadderLogReply : Message<1323> {
    std::vector<ProtLadderBattle> duelLog;
    FIELDS(duelLog)
};

/// Pays to clear the challenge cooldown.
struct LadderClearCooldownRequest : Message<1324> {};

/// The cooldown is cleared.
struct LadderClearCooldownReply : Message<1325> {
    int result = -1;
    FIELDS(result)
};

/// `infoType` is 1 for the top, 2 for the part around the player.
struct LadderRankingRequest : Message<1326> {
    int infoType = -1;
    FIELDS(infoType)
};

/// The ranked players of the kind asked.
struct LadderRankingReply : Message<1327> {
    int infoType = -1;
    std::vector<ProtLadderRank> rankList;
    FIELDS(infoType, rankList)
};

/// Takes a challenge's result without its replay.
struct LadderSkipBattleRequest : Message<1328> {
    int challenge_role_id = -1;
    FIELDS(challenge_role_id)
};

/// `result` is no error code here: 1 won, else lost.
struct LadderSkipBattleReply : Message<1329> {
    int result = -1;
    FIELDS(result)
};
