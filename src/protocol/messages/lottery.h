#pragma once

#include "protocol/message.h"

// The prize wheel that levels earn (protLottery).

/// Asks whether a spin is earned. Unused by the client.
struct WheelEarnedRequest : Message<21501> {};

/// Level `rewardLevel` has earned a spin; `showList` is "name_dropId|...".
struct WheelEarnedPush : Message<21502> {
    int rewardLevel = -1;
    std::string showList;
    FIELDS(rewardLevel, showList)
};

/// Spins the wheel.
struct WheelSpinRequest : Message<21503> {};

/// `rewardId` is the slot won.
struct WheelSpinReply : Message<21504> {
    int rewardId = -1;
    int rewardLevel = -1;
    int result = -1;
    FIELDS(rewardId, rewardLevel, result)
};
