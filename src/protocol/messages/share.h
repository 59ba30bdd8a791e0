#pragma once

#include "protocol/message.h"

// Rewards for shares (protShare). `shareValue` is the level, floor or rank that was shared.

/// The kinds of share that `shareType` names.
namespace QZgameSharetype {
inline constexpr int charLVLVUpgrade = 1; ///< a player level reached
inline constexpr int VipLVUpgrade = 2;    ///< a VIP level reached
inline constexpr int tongTianTa = 3;      ///< a tower floor cleared
inline constexpr int arenaVictory = 4;    ///< an arena rank won
inline constexpr int strengthening = 5;   ///< an equipment strengthening level reached
} // namespace QZgameSharetype

/// Asks for the share records, which come as ShareRecordPush. Unused by the client.
struct ShareRecordsRequest : Message<8051> {};

/// Claims the reward of a share; it has no reply.
struct ShareRewardRequest : Message<8052> {
    int shareType = -1;
    int shareValue = -1;
    FIELDS(shareType, shareValue)
};

/// A share that the server has recorded; one with -1 in either field is ignored.
struct ShareRecordPush : Message<8053> {
    int shareType = -1;
    int shareValue = -1;
    FIELDS(shareType, shareValue)
};

/// The first id of the share messages.
