#pragma once

#include "protocol/message.h"
#include "protocol/messages/common.h"

// The magpie-hatching festival (protActivity). The client neither sends nor handles these.

/// Goods that a hatch gave.
struct ProtMagpieGoods {
    int type = -1;
    int count = -1;
    int itemId = -1;
    FIELDS(type, count, itemId)
};

/// Asks for the festival's state.
struct MagpieStateRequest : Message<759> {};
inline constexpr int protActQixiInfo_C2S_ID = MagpieStateRequest::protId;

/// The festival's state.
struct MagpieStateReply : Message<760> {
    int score = -1;
    int isHatch = -1;
    int leftTime = -1;
    int greenMagpie = -1;
    int blueMagpie = -1;
    int purpleMagpie = -1;
    int schedule = -1;
    int isReward = -1;
    int rewardBird = -1;
    int isOpen = -1;
    FIELDS(score, isHatch, leftTime, greenMagpie, blueMagpie, purpleMagpie, schedule, isReward, rewardBird, isOpen)
};
inline constexpr int protActQixiInfo_S2C_ID = MagpieStateReply::protId;

/// Hatches an egg.
struct MagpieHatchRequest : Message<761> {
    int hatchType = -1;
    FIELDS(hatchType)
};
inline constexpr int protActQixiHatch_C2S_ID = MagpieHatchRequest::protId;

/// The time and the eggs left.
struct MagpieHatchReply : Message<762> {
    int leftTime = -1;
    int leftEge = -1;
    FIELDS(leftTime, leftEge)
};
inline constexpr int protActQixiHatch_S2C_ID = MagpieHatchReply::protId;

/// Ends the wait for a hatch.
struct MagpieSkipWaitRequest : Message<763> {};
inline constexpr int protActQixiRemoveCD_C2S_ID = MagpieSkipWaitRequest::protId;

/// The wait is over.
struct MagpieSkipWaitReply : Message<764> {};
inline constexpr int protActQixiRemoveCD_S2C_ID = MagpieSkipWaitReply::protId;

/// Claims a hatch's reward.
struct MagpieHatchRewardRequest : Message<765> {};
inline constexpr int protActQixiHatchReward_C2S_ID = MagpieHatchRewardRequest::protId;

/// The score and the goods.
struct MagpieHatchRewardReply : Message<766> {
    int score = -1;
    std::vector<ProtMagpieGoods> itemList;
    FIELDS(score, itemList)
};
inline constexpr int protActQixiHatchReward_S2C_ID = MagpieHatchRewardReply::protId;

/// Asks for the exchanges made.
struct MagpieExchangeCountsRequest : Message<767> {};
inline constexpr int protActQixiExchangeInfo_C2S_ID = MagpieExchangeCountsRequest::protId;

/// The exchanges made and the score.
struct MagpieExchangeCountsReply : Message<768> {
    std::vector<ProtExchangeCount> exchangeInfo;
    int score = -1;
    FIELDS(exchangeInfo, score)
};
inline constexpr int protActQixiExchangeInfo_S2C_ID = MagpieExchangeCountsReply::protId;

/// Exchanges a row.
struct MagpieExchangeRequest : Message<769> {
    int id = -1;
    FIELDS(id)
};
inline constexpr int protActQixiExchange_C2S_ID = MagpieExchangeRequest::protId;

/// The row and the score left.
struct MagpieExchangeReply : Message<770> {
    int score = -1;
    int id = -1;
    FIELDS(score, id)
};
inline constexpr int protActQixiExchange_S2C_ID = MagpieExchangeReply::protId;

/// Claims the festival's reward.
struct MagpieRewardRequest : Message<771> {};
inline constexpr int protActQixiReward_C2S_ID = MagpieRewardRequest::protId;

/// The score and the silver given.
struct MagpieRewardReply : Message<772> {
    int score = -1;
    int rewardGold = -1;
    FIELDS(score, rewardGold)
};
inline constexpr int protActQixiReward_S2C_ID = MagpieRewardReply::protId;

/// An egg was found.
struct MagpieEggPush : Message<773> {
    int getEgeId = -1;
    int greenMagpie = -1;
    int blueMagpie = -1;
    int purpleMagpie = -1;
    FIELDS(getEgeId, greenMagpie, blueMagpie, purpleMagpie)
};
inline constexpr int protActQixiGetEge_S2C_ID = MagpieEggPush::protId;

/// The festival's goal is reached.
struct MagpieCompletePush : Message<774> {};
inline constexpr int protActQixiComplete_S2C_ID = MagpieCompletePush::protId;
