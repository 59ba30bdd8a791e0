#pragma once

#include "protocol/message.h"

// Suggested names (protName).

/// Asks for a suggested character name.
struct RandNameRequest : Message<3600> {
    int sex = -1;
    FIELDS(sex)
};
inline constexpr int C2S_protRandNameId = RandNameRequest::protId;

/// The suggestion.
struct RandNameReply : Message<3601> {
    std::string name;
    FIELDS(name)
};
inline constexpr int S2C_protRandNameId = RandNameReply::protId;
