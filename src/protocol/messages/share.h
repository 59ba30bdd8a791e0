#pragma once

#include "protocol/message.h"

// Rewards for shares (protShare). `shareValue` is the level, floor or rank that was shared.

/// Asks for the share records, which come as ShareRecordPush. Unused by the client.
struct ShareRecordsRequest : Message<8051> {};

/// Claims the reward of a share; it has no reply.
struct ShareRewardRequest : Message<8052> {
    int shareType = -1;
    int shareValue = -1;
    FIELDS(shareType, shareValue)
};

/// A share that the server has recorded; one with -1 in either field is ignored.
struct ShareRecordPush : Message<8053> {
    int shareType = -1;
    int shareValue = -1;
    FIELDS(shareType, shareValue)
};

/// The first id of the share messages.
