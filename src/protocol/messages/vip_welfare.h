#pragma once

#include "protocol/message.h"

// The welfare of the week and month cards (protVipWelfare).

/// Opens the welfare.
struct VipWelfareRequest : Message<20830> {};

/// Each period is "row_openTime_state" (2 claimed; a missing state is 1), or "" for none.
struct VipWelfareReply : Message<20831> {
    std::string weekPeriod;
    std::string monthPeriod;
    FIELDS(weekPeriod, monthPeriod)
};

/// Claims row `period`: `weekOrMonth` is 1 for the week card, 2 for the month card.
struct VipWelfareClaimRequest : Message<20832> {
    int weekOrMonth = 1;
    int period = 1;
    FIELDS(weekOrMonth, period)
};

/// `result` 0: claimed.
struct VipWelfareClaimReply : Message<20833> {
    int weekOrMonth = 1;
    int period = 1;
    int result = 0;
    FIELDS(weekOrMonth, period, result)
};

/// Asks when the welfare next changes.
struct VipWelfareNextChangeRequest : Message<20834> {};

/// The server times of the next changes.
struct VipWelfareNextChangeReply : Message<20835> {
    int week = -1;
    int month = -1;
    FIELDS(week, month)
};

/// Tells the server that the time of a change has come.
struct VipWelfareChangedRequest : Message<20836> {};

/// Acknowledges the change.
struct VipWelfareChangedReply : Message<20837> {};
