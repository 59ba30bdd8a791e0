#pragma once

#include "protocol/message.h"

// The weekly recharge gift boxes that players send to VIP friends (protPresent).

/// A box received, with its sender and the time it was sent.
struct ProtReceivedBox {
    int giftId = -1;
    int friendCharId = -1;
    int startDate = -1;
    std::string name;
    FIELDS(giftId, friendCharId, startDate, name)
};

/// A box waiting to be sent, with the time it expires.
struct ProtWaitingBox {
    int giftId = -1;
    int delDate = -1;
    FIELDS(giftId, delDate)
};

/// Asks for the packages and the week's recharge.
struct PresentInfoRequest : Message<2100> {};

/// `pullDownGiftId` has the claimed packages as "id_id...".
struct PresentInfoReply : Message<2101> {
    int totalRecharge = -1;
    std::string pullDownGiftId;
    FIELDS(totalRecharge, pullDownGiftId)
};

/// Claims a package as a box to send.
struct PresentClaimRequest : Message<2102> {
    int giftId = -1;
    FIELDS(giftId)
};

/// `result` 0: claimed.
struct PresentClaimReply : Message<2103> {
    int result = -1;
    int giftId = -1;
    FIELDS(result, giftId)
};

/// Sends a waiting box to a friend.
struct PresentSendRequest : Message<2104> {
    int friendCharId = -1;
    int giftId = -1;
    int delDate = -1;
    FIELDS(friendCharId, giftId, delDate)
};

/// Echoes the box sent.
struct PresentSendReply : Message<2105> {
    int result = -1;
    int giftId = -1;
    int delDate = -1;
    FIELDS(result, giftId, delDate)
};

/// Asks for the boxes received.
struct PresentsReceivedRequest : Message<2106> {};

/// The boxes received.
struct PresentsReceivedReply : Message<2107> {
    std::vector<ProtReceivedBox> receiveInfoList;
    FIELDS(receiveInfoList)
};

/// Opens one received box.
struct PresentOpenRequest : Message<2108> {
    int giftId = -1;
    int friendCharId = -1;
    int startDate = -1;
    FIELDS(giftId, friendCharId, startDate)
};

/// Echoes the box opened.
struct PresentOpenReply : Message<2109> {
    int result = -1;
    int giftId = -1;
    int friendCharId = -1;
    int startDate = -1;
    FIELDS(result, giftId, friendCharId, startDate)
};

/// Asks for the boxes waiting to be sent.
struct PresentsWaitingRequest : Message<2110> {};

/// The boxes waiting to be sent.
struct PresentsWaitingReply : Message<2111> {
    std::vector<ProtWaitingBox> sendInfoList;
    FIELDS(sendInfoList)
};

/// Boxes added to those waiting.
struct PresentsAddedPush : Message<2112> {
    std::vector<ProtWaitingBox> sendInfoList;
    FIELDS(sendInfoList)
};

/// With `typeId` 1, opens every received box.
struct PresentOpenAllRequest : Message<2113> {
    int typeId = -1;
    FIELDS(typeId)
};

/// `typeId` 1: every box was taken.
struct PresentOpenAllReply : Message<2114> {
    int typeId = -1;
    FIELDS(typeId)
};
