#pragma once

#include "protocol/message.h"

// The growth fund (protWealthTree). `CharId` is the player's character id.

/// Buys the fund.
struct FundBuyRequest : Message<35000> {
    int CharId = -1;
    FIELDS(CharId)
};
inline constexpr int ProtGrowWealthTreeC2S_ID = FundBuyRequest::protId;

/// `result` 0: bought.
struct FundBuyReply : Message<35001> {
    int result = -1;
    FIELDS(result)
};
inline constexpr int ProtGrowWealthTreeS2C_ID = FundBuyReply::protId;

/// Takes the return of level `WTLevel`.
struct FundHarvestRequest : Message<35002> {
    int CharId = -1;
    int WTLevel = -1;
    FIELDS(CharId, WTLevel)
};
inline constexpr int ProtHarvestTimeWealthTreeC2S_ID = FundHarvestRequest::protId;

/// `result` 0: taken.
struct FundHarvestReply : Message<35003> {
    int result = -1;
    FIELDS(result)
};
inline constexpr int ProtHarvestTimeWealthTreeS2C_ID = FundHarvestReply::protId;

/// Opens the fund.
struct FundStateRequest : Message<35004> {
    int CharId = -1;
    FIELDS(CharId)
};
inline constexpr int ProtOpenWealthTreeC2S_ID = FundStateRequest::protId;

/// `WTState` is 0 closed, 1 on sale or 2 bought; `WTList` is "level_state|..." (0 ahead, 1 due, 2 harvested, 3
/// expired).
struct FundStateReply : Message<35005> {
    int WTState = -1;
    std::string WTList;
    int result = -1;
    FIELDS(WTState, WTList, result)
};
inline constexpr int ProtOpenWealthTreeS2C_ID = FundStateReply::protId;
