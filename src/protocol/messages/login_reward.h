#pragma once

#include "protocol/message.h"

// The seven-day login reward (protLoginReward).

/// Asks for the login-reward state.
struct LoginRewardStateRequest : Message<6000> {};

/// The days logged in and the days rewarded; `flag` 0 picks the sheet's first drop column, else its second.
struct LoginRewardStateReply : Message<6001> {
    int times = -1;
    int recieveTimes = -1;
    int flag = -1;
    FIELDS(times, recieveTimes, flag)
};

/// Claims the rewards due.
struct LoginRewardClaimRequest : Message<6002> {};

/// `recieveStr` has the days just rewarded as "day_day...".
struct LoginRewardClaimReply : Message<6003> {
    std::string recieveStr;
    int result = -1;
    FIELDS(recieveStr, result)
};
