#pragma once

#include "protocol/message.h"

// The double-reward flags (protActivity).

/// Asks for the flags.
struct DoubleRewardRequest : Message<724> {};
inline constexpr int ProtDoubleReward_C2S_ID = DoubleRewardRequest::protId;

/// `actIdStr` is "kind|flag_kind|flag...", the reverse of the usual separators.
struct DoubleRewardReply : Message<725> {
    std::string actIdStr;
    FIELDS(actIdStr)
};
inline constexpr int ProtDoubleReward_S2C_ID = DoubleRewardReply::protId;
