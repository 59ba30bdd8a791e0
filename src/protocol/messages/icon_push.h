#pragma once

#include "protocol/message.h"

// The badges of the hub's buttons (protIconPush).

/// `iconType` 1-11 stands for the features 7, 22, 1, 21, 6, 15, 8, 16, 29, 67 and 68; `tye` qualifies `value` per type.
struct ProtBadge {
    int iconType = -1;
    int value = -1;
    int tye = -1;
    FIELDS(iconType, value, tye)
};

/// Asks for every badge count.
struct BadgesRequest : Message<2500> {};

/// Badge counts; it also answers BadgesRequest.
struct BadgesPush : Message<2501> {
    std::vector<ProtBadge> iconList;
    FIELDS(iconList)
};
