#pragma once

#include "protocol/message.h"

// The version check (protversion).

/// `sign` is the signature of `version` followed by the channel id `cid`.
struct VersionRequest : Message<90> {
    int cid = -1;
    std::string version;
    std::string sign;
    FIELDS(cid, version, sign)
};

/// A `result` other than 0 means that the game must be updated.
struct VersionReply : Message<89> {
    int result = -1;
    FIELDS(result)
};
