#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/slot.h"
#include "host/bridge/types.h"

// What later features use of the friends, the mail and the guild chat: the friend list with each friend's VIP and
// gift state, the cap, a friend request, the mail's write tab and the chat screen; and the slots through which these
// screens reach the guild.

/// One player as the friend messages describe that player: the person and the leader card.
struct FriendRecord {
    int id = 0;
    std::string name;
    int isonline = 0;
    int64_t timestamp = 0; ///< the last login, server clock
    int viplv = 0;
    int64_t power = 0;
    int vipinfo = 0; ///< the gift flags below
    int cardsid = 0;
    int cardmid = 0;
    int cardlv = 0;
    int skilllv = 0;
    int cardhp = 0;
    int cardattack = 0;
    /// How long ago the last login was, as the record was read.
    std::string logintime;

    static constexpr int maySendFlag = 1;
    static constexpr int giftWaitingFlag = 2;

    /// The player may still send this friend stamina today.
    bool maySend() const { return (vipinfo & maySendFlag) != 0; }
    /// This friend's stamina gift waits to be received.
    bool giftWaits() const { return (vipinfo & giftWaitingFlag) != 0; }
};

/// The friend cap of the player's level; 0 before the player record has come.
int QZGetFriendsMaxNumber();
bool QZIsFriendsFull();
bool QZIsMyFriend(int charId);
/// A copy of the friend list, in the order in which its screen last showed it.
std::vector<FriendRecord> QZGetFriendsList();

namespace friends_pro {
/// Asks a player to become a friend. Once the box that answers it closes, `afterBox` runs.
void add_friend_cs(int charId, Callback afterBox = {});
} // namespace friends_pro

/// Opens the mail's write tab addressed to a player; with no id, to nobody yet.
void QZCreateEmailToFriend(int charId = 0, std::string name = {});
/// Opens the chooser of the mail's recipient among the friends.
void QZCreateFriendEmail();

/// Opens the guild chat: kind 1 from the guild hall, a screen of its own; kind 2 over the raid map.
void QZChatEnter(int kind = 1);

/// What these screens ask of the guild.
struct SocialSlots {
    /// The guild chat has the guild mark its chat buttons unread, or clear the mark.
    Slot<void(bool unread)> QZChatMessageNoti{"guild", "QZChatMessageNoti"};
    /// The mail's write tab has the guild open the picker of a guild mate to write to.
    Slot<void()> openGuildMatePicker{"guild", "GuildEmailFunc::enter"};
};

extern GameState<SocialSlots> socialSlots;
