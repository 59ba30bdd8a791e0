#pragma once

#include "protocol/message.h"

// Friends (protFreind). Replies report failure in `errorCode`. Players travel as two parallel texts: the friend text
// "charId_name_online_lastLogin_vipLevel_power_giftState|..." and the leader-card text
// "templateId_dynamicId_level_skillLevel_hp_attack|...". The gift state adds 1 while stamina may be sent today and 2
// while a gift waits.

/// Asks for the friend list.
struct FriendListRequest : Message<1800> {};

/// Batched. The parts are joined end to end before they are split.
struct FriendListReply : Message<1801> {
    int batchCount = 0;
    std::string freindInfoList;
    std::string leaderCardInfoList;
    FIELDS(batchCount, freindInfoList, leaderCardInfoList)
};

/// Asks a player to become a friend.
struct FriendAddRequest : Message<1802> {
    int friendCharId = -1;
    std::string name;
    FIELDS(friendCharId, name)
};

/// `errorCode` 0: the request was sent.
struct FriendAddReply : Message<1803> {
    int errorCode = 0;
    FIELDS(errorCode)
};

/// A player asks to become a friend.
struct FriendAskedPush : Message<1804> {
    std::string freindInfo;
    std::string leaderCardInfo;
    FIELDS(freindInfo, leaderCardInfo)
};

/// Answers a friend request: `isPass` 1 accepts, 0 refuses.
struct FriendAnswerRequest : Message<1805> {
    int charId = -1;
    int isPass = 1;
    FIELDS(charId, isPass)
};

/// Echoes the answer.
struct FriendAnswerReply : Message<1806> {
    int errorCode = 0;
    int charId = -1;
    int isPass = 1;
    FIELDS(errorCode, charId, isPass)
};

/// A player has accepted the player's request.
struct FriendAcceptedPush : Message<1807> {
    int errorCode = 0;
    std::string freindInfo;
    std::string leaderCardInfo;
    FIELDS(errorCode, freindInfo, leaderCardInfo)
};

/// Removes a friend.
struct FriendRemoveRequest : Message<1808> {
    int charId = -1;
    FIELDS(charId)
};

/// `errorCode` 0: removed.
struct FriendRemoveReply : Message<1809> {
    int errorCode = 0;
    int charId = -1;
    FIELDS(errorCode, charId)
};

/// A friend has removed the player.
struct FriendRemovedPush : Message<1810> {
    int charId = -1;
    FIELDS(charId)
};

/// Asks for the requests that came while the player was away.
struct FriendWaitingRequest : Message<1811> {};

/// The waiting requests.
struct FriendWaitingReply : Message<1812> {
    std::string freindInfoList;
    std::string leaderCardInfoList;
    FIELDS(freindInfoList, leaderCardInfoList)
};

/// Adds a player to the blacklist. Unused by the client.
struct BlacklistAddRequest : Message<1813> {
    int charId = -1;
    std::string name;
    FIELDS(charId, name)
};

/// Answers an addition to the blacklist. Unused by the client.
struct BlacklistAddReply : Message<1814> {
    int charId = -1;
    int errorCode = 0;
    std::string info = "{}";
    FIELDS(charId, errorCode, info)
};

/// Takes a player off the blacklist. Unused by the client.
struct BlacklistRemoveRequest : Message<1815> {
    int charId = -1;
    std::string name;
    FIELDS(charId, name)
};

/// Answers a removal from the blacklist. Unused by the client.
struct BlacklistRemoveReply : Message<1816> {
    int charId = -1;
    int errorCode = 0;
    std::string name;
    FIELDS(charId, errorCode, name)
};

/// Asks how two players are related. Unused by the client.
struct RelationshipRequest : Message<1817> {
    int charId = -1;
    int thatPeopleCharId = -1;
    FIELDS(charId, thatPeopleCharId)
};

/// How two players are related. Unused by the client.
struct RelationshipReply : Message<1818> {
    int charId = -1;
    int thatPeopleCharId = -1;
    int relationship = -1;
    FIELDS(charId, thatPeopleCharId, relationship)
};

/// Sends stamina to a friend.
struct FriendSendStaminaRequest : Message<1819> {
    int charId = -1;
    FIELDS(charId)
};

/// `errorCode` 0: sent.
struct FriendSendStaminaReply : Message<1820> {
    int errorCode = 0;
    int charId = -1;
    FIELDS(errorCode, charId)
};

/// A friend has sent stamina.
struct FriendStaminaPush : Message<1821> {
    int charId = -1;
    FIELDS(charId)
};

/// Collects a friend's stamina gift.
struct FriendCollectStaminaRequest : Message<1822> {
    int charId = -1;
    FIELDS(charId)
};

/// `errorCode` 0: collected, and a gift went back.
struct FriendCollectStaminaReply : Message<1823> {
    int errorCode = 0;
    int charId = -1;
    FIELDS(errorCode, charId)
};

/// Finds a player by name.
struct FriendSearchRequest : Message<1824> {
    std::string name;
    FIELDS(name)
};

/// The player found; `freindInfo` is empty when there is none.
struct FriendSearchReply : Message<1825> {
    std::string freindInfo;
    std::string leaderCardInfo;
    FIELDS(freindInfo, leaderCardInfo)
};

/// Tells the client to load the friend data again.
struct FriendReloadPush : Message<1826> {};

/// Asks for the player's invite data.
struct InviteInfoRequest : Message<1827> {};

/// `modelOpen` is 1 while an inviter may be named; `inviteTask` has the rewards not yet done as "id|...".
struct InviteInfoReply : Message<1828> {
    std::string friendCode;
    int modelOpen = 1;
    int VPReceiveLeft = 1;
    std::string inviteTask;
    int friendCodeCount = 0;
    FIELDS(friendCode, modelOpen, VPReceiveLeft, inviteTask, friendCodeCount)
};

/// Names the code of the player's inviter.
struct NameInviterRequest : Message<1829> {
    std::string friendCode;
    FIELDS(friendCode)
};

/// `errorCode` 0: the inviter is a friend now.
struct NameInviterReply : Message<1830> {
    int errorCode = 0;
    std::string freindInfo;
    std::string leaderCardInfo;
    FIELDS(errorCode, freindInfo, leaderCardInfo)
};

/// An invite reward is done.
struct InviteTaskDonePush : Message<1831> {
    int taskId = 1;
    FIELDS(taskId)
};

/// A player has used the player's code.
struct InviteCodeUsedPush : Message<1832> {
    int friendCharId = 1;
    FIELDS(friendCharId)
};

/// Collects the gifts of `charIdStr`, "charId_charId...".
struct FriendCollectAllRequest : Message<1833> {
    std::string charIdStr;
    FIELDS(charIdStr)
};

/// `charIdStr` has the friends whose gifts were collected.
struct FriendCollectAllReply : Message<1834> {
    int errorCode = 0;
    std::string charIdStr;
    FIELDS(errorCode, charIdStr)
};
