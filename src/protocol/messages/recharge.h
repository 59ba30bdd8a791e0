#pragma once

#include "protocol/message.h"

// The recharge store (protRecharge).

/// A store order. Unused by the client.
struct RechargeOrderRequest : Message<9000> {
    int charId = -1;
    int itemId = -1;
    int currType = -1;
    int count = -1;
    int amount = -1;
    int rechargeType = -1;
    std::string orderNo = "empty";
    int goodsId = -1;
    int platFormCode = -1;
    std::string sign;
    FIELDS(charId, itemId, currType, count, amount, rechargeType, orderNo, goodsId, platFormCode, sign)
};

/// Answers a store order. Unused by the client.
struct RechargeOrderReply : Message<9001> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the products of a store channel on a game server.
struct RechargeListRequest : Message<9002> {
    std::string platformcode = "empty";
    std::string serverName = "empty";
    FIELDS(platformcode, serverName)
};

/// `rechargeList` has records joined by ";" of eight fields joined by ",": the product id first, its first-purchase
/// state last. `isFirst` other than 0 adds the hot-activity tab.
struct RechargeListReply : Message<9003> {
    std::string rechargeList = "empty";
    int isFirst = -1;
    FIELDS(rechargeList, isFirst)
};

/// The store order `orderNo` has been credited with `count` diamonds.
struct RechargeCreditedPush : Message<9008> {
    int count = -1;
    std::string orderNo = "empty";
    FIELDS(count, orderNo)
};

/// From the back office to the game server. Unused by the client.
struct RechargeActivityOpenRequest : Message<9009> {
    std::string activityTempId = "empty";
    FIELDS(activityTempId)
};

/// From the game server to the back office. Unused by the client.
struct RechargeActivityOpenReply : Message<9010> {
    int result = -1;
    FIELDS(result)
};
