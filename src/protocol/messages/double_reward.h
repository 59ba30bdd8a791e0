#pragma once

#include "protocol/message.h"

// The double-reward flags (protActivity).

/// Asks for the flags.
struct DoubleRewardRequest : Message<724> {};

/// `actIdStr` is "kind|flag_kind|flag...", the reverse of the usual separators.
struct DoubleRewardReply : Message<725> {
    std::string actIdStr;
    FIELDS(actIdStr)
};
