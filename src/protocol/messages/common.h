#pragma once

#include "protocol/message.h"

// Records that the lists of several features share.

/// A bare row id.
struct ProtId {
    int id = -1;
    FIELDS(id)
};

/// How often a shop row has been exchanged.
struct ProtExchangeCount {
    int exchangeId = -1;
    int times = -1;
    FIELDS(exchangeId, times)
};
