#pragma once

#include "protocol/message.h"

// The battle-power rise (protActBatEff).

/// Opens the battle-power rise.
struct PowerRiseRequest : Message<20860> {};

/// `batEffStr` has the claimed rows as "id_id...".
struct PowerRiseReply : Message<20861> {
    std::string batEffStr;
    FIELDS(batEffStr)
};

/// Claims a row.
struct PowerRiseClaimRequest : Message<20862> {
    int batEffId = 0;
    FIELDS(batEffId)
};

/// `result` 0: claimed.
struct PowerRiseClaimReply : Message<20863> {
    int batEffId = 0;
    int result = 0;
    FIELDS(batEffId, result)
};
