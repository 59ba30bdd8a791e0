#pragma once

#include "protocol/message.h"

// The prize wheel that levels earn (protLottery).

/// Asks whether a spin is earned. Unused by the client.
struct WheelEarnedRequest : Message<21501> {};
inline constexpr int ProtLotteryCanRewardC2S_ID = WheelEarnedRequest::protId;

/// Level `rewardLevel` has earned a spin; `showList` is "name_dropId|...".
struct WheelEarnedPush : Message<21502> {
    int rewardLevel = -1;
    std::string showList;
    FIELDS(rewardLevel, showList)
};
inline constexpr int ProtLotteryCanRewardS2C_ID = WheelEarnedPush::protId;

/// Spins the wheel.
struct WheelSpinRequest : Message<21503> {};
inline constexpr int ProtLotteryRewardC2S_ID = WheelSpinRequest::protId;

/// `rewardId` is the slot won.
struct WheelSpinReply : Message<21504> {
    int rewardId = -1;
    int rewardLevel = -1;
    int result = -1;
    FIELDS(rewardId, rewardLevel, result)
};
inline constexpr int ProtLotteryRewardS2C_ID = WheelSpinReply::protId;
