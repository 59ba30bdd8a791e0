#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/messages/mail.h"
#include "server/frame/save.h"
#include "server/model/economy.h"
#include "server/model/mailbox.h"

// What the social rules keep of a character.

namespace server {

/// A friend, and the day of each of the day's stamina gifts between the two; -1 for none yet.
struct FriendLink {
    int charId = 0;
    int sentDay = -1; ///< the player's gift to the friend
    int giftDay = -1; ///< the friend's gift to the player, while it waits
    int addedAt = 0;
    FIELDS(charId, sentDay, giftDay, addedAt)
};

struct FriendsSave {
    static constexpr std::string_view sectionName = "friends";
    std::vector<FriendLink> friends;
    /// Those who asked to befriend the player, oldest first.
    std::vector<int> askers;
    /// When the player last removed each former friend.
    std::map<int, int> removedAt;
    int receiptDay = -1;
    int receiptsUsed = 0;
    int inviter = 0;
    int invitedCount = 0;
    /// The invite rewards paid.
    std::vector<int> inviteRewards;
    /// The gift codes used.
    std::vector<std::string> giftCodes;
    /// The day on which someone last asked, or the player first looked.
    int askDay = -1;
    /// The first day of the character.
    int firstDay = -1;
    FIELDS(friends, askers, removedAt, receiptDay, receiptsUsed, inviter, invitedCount, inviteRewards, giftCodes,
           askDay, firstDay)
};

struct ChatLineSave {
    int charId = 0;
    std::string name;
    int time = 0;
    std::string text;
    FIELDS(charId, name, time, text)
};

/// The lines of the player's guild that the player has heard, as the channel keeps them.
struct GuildChatSave {
    static constexpr std::string_view sectionName = "guildChat";
    int guildId = -1;
    std::vector<ChatLineSave> lines;
    FIELDS(guildId, lines)
};

struct StoredQuestion {
    int questionId = 0;
    int questionTime = 0;
    std::string questionContent;
    int questionType = 1;
    int replyTime = -1;
    std::string replyContent;
    FIELDS(questionId, questionTime, questionContent, questionType, replyTime, replyContent)
};

struct FeedbackSave {
    static constexpr std::string_view sectionName = "feedback";
    std::vector<StoredQuestion> questions;
    int lastQuestionId = 0;
    FIELDS(questions, lastQuestionId)
};

} // namespace server
