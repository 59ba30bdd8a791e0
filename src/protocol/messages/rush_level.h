#pragma once

#include "protocol/message.h"

// The level rush (protRushLevel).

/// Opens the level rush.
struct LevelRushRequest : Message<20800> {};

/// `finishList` is "row_state|..." (1 claimable, 3 claimed); `unfinish` is "row_startTime|...".
struct LevelRushReply : Message<20801> {
    std::string finishList;
    std::string unfinish;
    FIELDS(finishList, unfinish)
};

/// Claims a row.
struct LevelRushClaimRequest : Message<20802> {
    int prizeRecieveId = 1;
    FIELDS(prizeRecieveId)
};

/// `result` 0: claimed.
struct LevelRushClaimReply : Message<20803> {
    int result = 0;
    int prizeRecieveId = 1;
    FIELDS(result, prizeRecieveId)
};
