#pragma once

#include "protocol/message.h"

// The first-recharge and online-time wheels, and the contact form for physical prizes (protActivity). `canWriteInfo` is
// 1 while the player may fill in that form.

/// An online reward, by the minutes that it needs; `isGet` is 1 once taken.
struct ProtOnlineReward {
    int id = -1;
    int isGet = -1;
    FIELDS(id, isGet)
};

/// Spins the first-recharge wheel.
struct FirstRechargeSpinRequest : Message<712> {};

/// `awardId` is the slot won.
struct FirstRechargeSpinReply : Message<713> {
    int awardId = -1;
    FIELDS(awardId)
};

/// Opens the first-recharge wheel.
struct FirstRechargeWheelRequest : Message<714> {};

/// The spins left.
struct FirstRechargeWheelReply : Message<715> {
    int remainCount = -1;
    int canWriteInfo = -1;
    FIELDS(remainCount, canWriteInfo)
};

/// Asks for the contact data already given.
struct ContactInfoRequest : Message<716> {};

/// The contact data, each "empty" when there is none, and the prize's drop.
struct ContactInfoReply : Message<717> {
    std::string name = "empty";
    std::string tel = "empty";
    std::string qq = "empty";
    int dropId = -1;
    FIELDS(name, tel, qq, dropId)
};

/// Sends the contact form.
struct ContactSaveRequest : Message<718> {
    std::string name = "empty";
    std::string tel = "empty";
    std::string qq = "empty";
    FIELDS(name, tel, qq)
};

/// The contact data is stored.
struct ContactSaveReply : Message<719> {};

/// Opens the online-time wheel.
struct OnlineWheelRequest : Message<720> {};

/// The rewards, and the seconds spent online.
struct OnlineWheelReply : Message<721> {
    std::vector<ProtOnlineReward> awardIds;
    int onlineTime = -1;
    int canWriteInfo = -1;
    FIELDS(awardIds, onlineTime, canWriteInfo)
};

/// Claims an online reward.
struct OnlineRewardRequest : Message<722> {
    int id = -1;
    FIELDS(id)
};

/// `awardId` is the slot won, or -1 when the row paid its own drop.
struct OnlineRewardReply : Message<723> {
    int awardId = -1;
    FIELDS(awardId)
};
