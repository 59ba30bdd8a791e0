#pragma once

#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

// The guild channel: the guild's stored lines at every login, then each line that the server broadcasts on it.

struct ChatEntry {
    int sCharId = 0;
    std::string sCharName;
    int64_t time = 0;
    std::string msg;
};

/// The most live lines that the cache and the open screen keep.
inline constexpr size_t chatConst_guildCachesNumMax = 20;
inline constexpr int guildChannel = 2;

struct GuildChatData {
    /// Oldest first.
    std::vector<ChatEntry> chatArray_guildCaches;
    /// 1 from the guild hall, 2 over the raid map.
    int chatVar_enterType = 1;
    /// A live line came: the open screen adds its bubble.
    Signal<const ChatEntry&> arrived;
};

extern GameState<GuildChatData> guildChat;

/// Empties the cache and asks for the guild's stored lines.
void QZChatNetS_getGuildRecord();
/// Says a line on the guild channel; nothing for an empty text.
void QZChatNetS_newMsg(const std::string& text);
/// Adds a line, dropping the oldest beyond the most, and marks the chat unread unless it is the current screen.
void QZChatCacheInsertGuildMsg(int senderId, const std::string& senderName, int64_t time, const std::string& text);

/// Registers the chat's messages.
void loadGuildChat();
