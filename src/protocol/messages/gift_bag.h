#pragma once

#include "protocol/message.h"

// Gift packages (protGiftBag). The client uses the gift code's pair of messages only.

/// Redeems a gift code.
struct GiftCodeRequest : Message<2400> {
    std::string key;
    FIELDS(key)
};

/// `result` 0: the gift is in the mailbox.
struct GiftCodeReply : Message<2401> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the login gifts.
struct LoginGiftListRequest : Message<2402> {};

/// The login gifts.
struct LoginGiftListReply : Message<2403> {
    int result = -1;
    std::string list;
    FIELDS(result, list)
};

/// Claims a login gift.
struct LoginGiftClaimRequest : Message<2404> {
    int giftId = -1;
    int days = -1;
    FIELDS(giftId, days)
};

/// Answers the claim of a login gift.
struct LoginGiftClaimReply : Message<2405> {
    int giftId = -1;
    int result = -1;
    FIELDS(giftId, result)
};

/// Asks for the recharge gifts.
struct DiamondGiftListRequest : Message<2406> {};

/// The recharge gifts.
struct DiamondGiftListReply : Message<2407> {
    int result = -1;
    int chargeType = -1;
    std::string list;
    FIELDS(result, chargeType, list)
};

/// Claims a recharge gift.
struct DiamondGiftClaimRequest : Message<2408> {
    int chargeType = -1;
    int amount = -1;
    int giftId = -1;
    FIELDS(chargeType, amount, giftId)
};

/// Answers the claim of a recharge gift.
struct DiamondGiftClaimReply : Message<2409> {
    int giftId = -1;
    int result = -1;
    FIELDS(giftId, result)
};

/// A gift package is waiting.
struct GiftBagWaitingPush : Message<2410> {};

/// Asks for the VIP gifts.
struct VipGiftListRequest : Message<2411> {};

/// The VIP gifts.
struct VipGiftListReply : Message<2412> {
    int result = -1;
    std::string list;
    FIELDS(result, list)
};

/// Claims a VIP gift.
struct VipGiftClaimRequest : Message<2413> {
    int vipLv = -1;
    int giftId = -1;
    FIELDS(vipLv, giftId)
};

/// Answers the claim of a VIP gift.
struct VipGiftClaimReply : Message<2414> {
    int giftId = -1;
    int result = -1;
    FIELDS(giftId, result)
};

/// Asks for the daily gifts.
struct DailyGiftListRequest : Message<2415> {};

/// The daily gifts.
struct DailyGiftListReply : Message<2416> {
    int result = -1;
    std::string list;
    FIELDS(result, list)
};

/// Claims a daily gift.
struct DailyGiftClaimRequest : Message<2417> {
    int num = -1;
    int giftId = -1;
    FIELDS(num, giftId)
};

/// Answers the claim of a daily gift.
struct DailyGiftClaimReply : Message<2418> {
    int giftId = -1;
    int result = -1;
    FIELDS(giftId, result)
};

/// Asks for the level gifts.
struct LevelGiftListRequest : Message<2419> {};

/// The level gifts.
struct LevelGiftListReply : Message<2420> {
    int result = -1;
    std::string list;
    FIELDS(result, list)
};

/// Claims a level gift.
struct LevelGiftClaimRequest : Message<2421> {
    int playerLv = -1;
    int giftId = -1;
    FIELDS(playerLv, giftId)
};

/// Answers the claim of a level gift.
struct LevelGiftClaimReply : Message<2422> {
    int giftId = -1;
    int result = -1;
    FIELDS(giftId, result)
};

/// Asks for the gifts to the whole server.
struct ServerGiftListRequest : Message<2423> {};

/// The gifts to the whole server.
struct ServerGiftListReply : Message<2424> {
    int result = -1;
    std::string describeList;
    std::string itemList;
    int count = 0;
    int version = 0;
    FIELDS(result, describeList, itemList, count, version)
};

/// Claims a gift to the whole server.
struct ServerGiftClaimRequest : Message<2425> {
    int giftId = -1;
    FIELDS(giftId)
};

/// Answers the claim of a gift to the whole server.
struct ServerGiftClaimReply : Message<2426> {
    int giftId = -1;
    int result = -1;
    FIELDS(giftId, result)
};

/// Asks for the personal gifts.
struct PrivateGiftListRequest : Message<2427> {};

/// The personal gifts.
struct PrivateGiftListReply : Message<2428> {
    int result = -1;
    std::string describeList;
    std::string itemList;
    int count = 0;
    int version = 0;
    FIELDS(result, describeList, itemList, count, version)
};

/// Claims a personal gift.
struct PrivateGiftClaimRequest : Message<2429> {
    int giftId = -1;
    FIELDS(giftId)
};

/// Answers the claim of a personal gift.
struct PrivateGiftClaimReply : Message<2430> {
    int giftId = -1;
    int result = -1;
    FIELDS(giftId, result)
};

/// Asks for the special recharge gifts.
struct SpecialGiftListRequest : Message<2432> {};

/// The special recharge gifts.
struct SpecialGiftListReply : Message<2433> {
    int result = -1;
    std::string list;
    FIELDS(result, list)
};

/// Claims a special recharge gift.
struct SpecialGiftClaimRequest : Message<2434> {
    int giftId = -1;
    int rmb = -1;
    int whichDay = -1;
    FIELDS(giftId, rmb, whichDay)
};

/// Answers the claim of a special recharge gift.
struct SpecialGiftClaimReply : Message<2435> {
    int giftId = -1;
    int result = -1;
    FIELDS(giftId, result)
};

/// From the back office to the game server: reloads the packages.
struct GiftBagReloadRequest : Message<2431> {};

/// From the game server to the back office.
struct GiftBagReloadReply : Message<2436> {
    int result = 0;
    FIELDS(result)
};
