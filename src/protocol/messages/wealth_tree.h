#pragma once

#include "protocol/message.h"

// The growth fund (protWealthTree). `CharId` is the player's character id.

/// Buys the fund.
struct FundBuyRequest : Message<35000> {
    int CharId = -1;
    FIELDS(CharId)
};

/// `result` 0: bought.
struct FundBuyReply : Message<35001> {
    int result = -1;
    FIELDS(result)
};

/// Takes the return of level `WTLevel`.
struct FundHarvestRequest : Message<35002> {
    int CharId = -1;
    int WTLevel = -1;
    FIELDS(CharId, WTLevel)
};

/// `result` 0: taken.
struct FundHarvestReply : Message<35003> {
    int result = -1;
    FIELDS(result)
};

/// Opens the fund.
struct FundStateRequest : Message<35004> {
    int CharId = -1;
    FIELDS(CharId)
};

/// `WTState` is 0 closed, 1 on sale or 2 bought; `WTList` is "level_state|..." (0 ahead, 1 due, 2 harvested, 3
/// expired).
struct FundStateReply : Message<35005> {
    int WTState = -1;
    std::string WTList;
    int result = -1;
    FIELDS(WTState, WTList, result)
};
