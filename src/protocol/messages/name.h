#pragma once

#include "protocol/message.h"

// Suggested names (protName).

/// Asks for a suggested character name.
struct RandNameRequest : Message<3600> {
    int sex = -1;
    FIELDS(sex)
};

/// The suggestion.
struct RandNameReply : Message<3601> {
    std::string name;
    FIELDS(name)
};
