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

/// Hatches an egg.
struct MagpieHatchRequest : Message<761> {
    int hatchType = -1;
    FIELDS(hatchType)
};

/// The time and the eggs left.
struct MagpieHatchReply : Message<762> {
    int leftTime = -1;
    int leftEge = -1;
    FIELDS(leftTime, leftEge)
};

/// Ends the wait for a hatch.
struct MagpieSkipWaitRequest : Message<763> {};

/// The wait is over.
struct MagpieSkipWaitReply : Message<764> {};

/// Claims a hatch's reward.
struct MagpieHatchRewardRequest : Message<765> {};

/// The score and the goods.
struct MagpieHatchRewardReply : Message<766> {
    int score = -1;
    std::vector<ProtMagpieGoods> itemList;
    FIELDS(score, itemList)
};

/// Asks for the exchanges made.
struct MagpieExchangeCountsRequest : Message<767> {};

/// The exchanges made and the score.
struct MagpieExchangeCountsReply : Message<768> {
    std::vector<ProtExchangeCount> exchangeInfo;
    int score = -1;
    FIELDS(exchangeInfo, score)
};

/// Exchanges a row.
struct MagpieExchangeRequest : Message<769> {
    int id = -1;
    FIELDS(id)
};

/// The row and the score left.
struct MagpieExchangeReply : Message<770> {
    int score = -1;
    int id = -1;
    FIELDS(score, id)
};

/// Claims the festival's reward.
struct MagpieRewardRequest : Message<771> {};

/// The score and the silver given.
struct MagpieRewardReply : Message<772> {
    int score = -1;
    int rewardGold = -1;
    FIELDS(score, rewardGold)
};

/// An egg was found.
struct MagpieEggPush : Message<773> {
    int getEgeId = -1;
    int greenMagpie = -1;
    int blueMagpie = -1;
    int purpleMagpie = -1;
    FIELDS(getEgeId, greenMagpie, blueMagpie, purpleMagpie)
};

/// The festival's goal is reached.
struct MagpieCompletePush : Message<774> {};
