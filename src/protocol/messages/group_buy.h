#pragma once

#include "protocol/message.h"

// The group buy (protActGrpBuy).

/// Opens the group buy.
struct GroupBuyRequest : Message<20700> {};

/// The players who have recharged; `prizeRecievedId` has the claimed rows as "id_id...".
struct GroupBuyReply : Message<20701> {
    int groupBuyNowNum = 0;
    std::string prizeRecievedId;
    FIELDS(groupBuyNowNum, prizeRecievedId)
};

/// Claims a row.
struct GroupBuyClaimRequest : Message<20702> {
    int prizeRecieveId = 200;
    FIELDS(prizeRecieveId)
};

/// `result` 0: claimed.
struct GroupBuyClaimReply : Message<20703> {
    int result = 0;
    int prizeRecieveId = 200;
    FIELDS(result, prizeRecieveId)
};
