#pragma once

#include "protocol/message.h"

// The four holy beasts (protNewPet).

/// An owned beast; `roleCardDynamicId` is the card that wears it, or 0.
struct ProtBeast {
    int TMId = -1;
    int dynamicId = -1;
    int roleCardDynamicId = 0;
    int lv = 1;
    int exp = 0;
    FIELDS(TMId, dynamicId, roleCardDynamicId, lv, exp)
};

/// Asks for the beasts.
struct BeastsRequest : Message<24001> {};

/// The beasts owned (the others are locked) and the souls; `expRate` is the growth rate, a number as text.
struct BeastsReply : Message<24002> {
    std::string expRate;
    int soul = -1;
    std::vector<ProtBeast> petInfo;
    int result = 0;
    FIELDS(expRate, soul, petInfo, result)
};

/// A beast has been unlocked.
struct BeastAddedPush : Message<24003> {
    int TMId = -1;
    int dynamicId = -1;
    int roleCardDynamicId = 0;
    int lv = 1;
    int exp = 0;
    FIELDS(TMId, dynamicId, roleCardDynamicId, lv, exp)
};

/// With `onOff` 1, puts a beast on a card.
struct BeastWearRequest : Message<24006> {
    int onOff = -1;
    int dynamicId = -1;
    int roleCardDynamicId = 0;
    FIELDS(onOff, dynamicId, roleCardDynamicId)
};

/// Echoes the request.
struct BeastWearReply : Message<24007> {
    int onOff = -1;
    int dynamicId = -1;
    int roleCardDynamicId = 0;
    int result = 0;
    FIELDS(onOff, dynamicId, roleCardDynamicId, result)
};

/// Feeds souls to a beast `count` times, 1 or 50.
struct BeastFeedRequest : Message<24010> {
    int dynamicId = -1;
    int count = 0;
    FIELDS(dynamicId, count)
};

/// The beast's new level and exp, and the souls left.
struct BeastFeedReply : Message<24011> {
    int soul = -1;
    int dynamicId = -1;
    int lv = 1;
    int exp = 0;
    int result = 0;
    FIELDS(soul, dynamicId, lv, exp, result)
};

/// Asks for the growth-rate boosts.
struct BeastBoostsRequest : Message<24061> {};

/// The boosts in percent with the server times at which they end; `passDailyExp` counts while `passFloor` is above 0.
struct BeastBoostsReply : Message<24062> {
    int silverExp = -1;
    int silverFinishTime = -1;
    int goldExp = -1;
    int goldFinishTime = -1;
    int passDailyExp = -1;
    int passFloor = -1;
    int result = -1;
    FIELDS(silverExp, silverFinishTime, goldExp, goldFinishTime, passDailyExp, passFloor, result)
};

/// Buys a boost: `expType` 1 silver, 2 gold.
struct BeastBuyBoostRequest : Message<24063> {
    int expType = -1;
    FIELDS(expType)
};

/// `result` 0: bought.
struct BeastBuyBoostReply : Message<24064> {
    int expType = -1;
    int finishTime = -1;
    int result = -1;
    FIELDS(expType, finishTime, result)
};
