#pragma once

#include "protocol/message.h"

// The cumulative and daily recharge rewards and the recharge ranking (protActivity).

/// A ranked player.
struct ProtRechargeRank {
    int charId = -1;
    std::string charName;
    int cardStaticId = -1;
    int totalRecharge = -1;
    int rank = -1;
    FIELDS(charId, charName, cardStaticId, totalRecharge, rank)
};

/// Opens the cumulative recharge reward.
struct TotalRechargeRequest : Message<747> {};

/// The amount recharged; `receiveStr` has the claimed rows as "id_id...".
struct TotalRechargeReply : Message<748> {
    int totalRecharge = -1;
    std::string receiveStr;
    FIELDS(totalRecharge, receiveStr)
};

/// Claims a row.
struct TotalRechargeClaimRequest : Message<749> {
    int id = -1;
    FIELDS(id)
};

/// The row is claimed.
struct TotalRechargeClaimReply : Message<750> {
    int id = -1;
    FIELDS(id)
};

/// Opens the daily recharge reward.
struct DailyRechargeRequest : Message<751> {};

/// Today's amount; `receiveStr` has the claimed rows as "id_id..."; they start again at `updateTime`.
struct DailyRechargeReply : Message<752> {
    int totalRecharge = -1;
    std::string receiveStr;
    int updateTime = -1;
    FIELDS(totalRecharge, receiveStr, updateTime)
};

/// Claims a row.
struct DailyRechargeClaimRequest : Message<753> {
    int id = -1;
    FIELDS(id)
};

/// The row is claimed.
struct DailyRechargeClaimReply : Message<754> {
    int id = -1;
    FIELDS(id)
};

/// Opens the recharge ranking.
struct RechargeRankInfoRequest : Message<755> {};

/// The server time at which the ranking ends.
struct RechargeRankInfoReply : Message<756> {
    int updateTime = -1;
    FIELDS(updateTime)
};

/// `rankType` is 1 for the top, 2 for the player's own standing.
struct RechargeRankingRequest : Message<757> {
    int rankType = -1;
    FIELDS(rankType)
};

/// The ranked players of the kind asked.
struct RechargeRankingReply : Message<758> {
    int rankType = -1;
    std::vector<ProtRechargeRank> rankList;
    FIELDS(rankType, rankList)
};
