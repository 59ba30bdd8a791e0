#pragma once

#include "protocol/message.h"

// The treasure box with its shared jackpot (protActivity).

/// A line of the winners' log.
struct ProtBoxWinner {
    std::string charName;
    int dropId = -1;
    FIELDS(charName, dropId)
};

/// Asks for the box's state.
struct TreasureBoxRequest : Message<726> {};

/// The free opens left.
struct TreasureBoxReply : Message<727> {
    int leftTimes = -1;
    FIELDS(leftTimes)
};

/// `openType` is 1 for one box, 2 for ten.
struct TreasureBoxOpenRequest : Message<728> {
    int openType = -1;
    FIELDS(openType)
};

/// `rewardList` is "dropId_dropId..."; `flag` 1 means that the jackpot of `totalMoney` diamonds was won.
struct TreasureBoxOpenReply : Message<729> {
    std::string rewardList;
    int flag = -1;
    int totalMoney = -1;
    int leftTimes = -1;
    FIELDS(rewardList, flag, totalMoney, leftTimes)
};

/// The whole winners' log.
struct TreasureBoxLogPush : Message<730> {
    std::vector<ProtBoxWinner> rewardLogList;
    FIELDS(rewardLogList)
};

/// The pot, its last winner (`lastMoney` -1 for none), and the odds multiplier while it is at its cap.
struct TreasureBoxJackpotPush : Message<731> {
    int totalMoney = -1;
    std::string lastCharName;
    int lastMoney = -1;
    int isUpperLimit = -1;
    int probability = -1;
    FIELDS(totalMoney, lastCharName, lastMoney, isUpperLimit, probability)
};
