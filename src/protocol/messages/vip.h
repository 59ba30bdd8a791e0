#pragma once

#include "protocol/message.h"

// The daily rewards of VIP cards and the recharge-tier rewards (protVip).

namespace VipAwardType {
enum Id : int { week = 1, month = 2, weekExtra = 3, weekDraw = 4, monthDraw = 5 };
} // namespace VipAwardType

/// A claimable reward; `awardType` is a VipAwardType.
struct ProtVipReward {
    int awardId = -1;
    int awardType = -1;
    int dropType = -1;
    int dropCount = -1;
    FIELDS(awardId, awardType, dropType, dropCount)
};

/// A VIP tier whose reward may be claimed.
struct ProtRechargeTier {
    int cashLimitId = -1;
    FIELDS(cashLimitId)
};

/// Asks for the claimable daily rewards.
struct VipRewardsRequest : Message<20000> {};

/// The claimable daily rewards.
struct VipRewardsReply : Message<20001> {
    std::vector<ProtVipReward> dropList;
    FIELDS(dropList)
};

/// Claims one daily reward.
struct VipRewardClaimRequest : Message<20002> {
    int awardId = -1;
    FIELDS(awardId)
};

/// `result` 0: claimed.
struct VipRewardClaimReply : Message<20003> {
    int awardId = -1;
    int result = -1;
    FIELDS(awardId, result)
};

/// Asks for the recharge-tier rewards.
struct RechargeTiersRequest : Message<20004> {};

/// The diamonds recharged in all, and the claimable tiers.
struct RechargeTiersReply : Message<20005> {
    int allRechargeDiamondCount = -1;
    std::vector<ProtRechargeTier> canGetAwardList;
    FIELDS(allRechargeDiamondCount, canGetAwardList)
};

/// Claims one tier's reward.
struct RechargeTierClaimRequest : Message<20006> {
    int cashLimitId = -1;
    FIELDS(cashLimitId)
};

/// `result` 0: claimed.
struct RechargeTierClaimReply : Message<20007> {
    int cashLimitId = -1;
    int result = -1;
    FIELDS(cashLimitId, result)
};
