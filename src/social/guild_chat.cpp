/*
 * Keeps the guild channel's cache in step with the server and sends the player's lines. A record
 * reply appends stored lines quietly, while a guild push goes through QZChatCacheInsertGuildMsg,
 * which also trims the cache, signals the open screen and marks the chat unread. A sent line is
 * not cached here; it enters through a push.
 */
#include "social/guild_chat.h"

#include "core/network.h"
#include "core/scenes.h"
#include "protocol/messages/chat.h"
#include "social/social.h"

GameState<GuildChatData> guildChat;

namespace {

void QZChatNetR_newMsg(const ChatPush& push) {
    if (push.nChannel == guildChannel)
        QZChatCacheInsertGuildMsg(push.charId, push.szCharName, push.nTime, push.szTalk);
}

void QZChatNetR_getGuildRecord(const GuildChatRecordReply& reply) {
    for (const ProtChatLine& line : reply.tbRecordList)
        guildChat->chatArray_guildCaches.push_back({line.charId, line.szCharName, line.nTime, line.szMsg});
}

} // namespace

void QZChatNetS_getGuildRecord() {
    // The reply appends to the cache, so without this a second request would show the stored lines
    // twice.
    guildChat->chatArray_guildCaches.clear();
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(GuildChatRecordRequest{});
}

void QZChatNetS_newMsg(const std::string& text) {
    if (!text.empty())
        // raw send: guild chat locks nothing
        QZNetSendProt(ChatRequest{.nChannel = guildChannel, .szTalk = text});
}

void QZChatCacheInsertGuildMsg(int senderId, const std::string& senderName, int64_t time, const std::string& text) {
    auto& cache = guildChat->chatArray_guildCaches;
    cache.push_back({senderId, senderName, time, text});
    if (cache.size() > chatConst_guildCachesNumMax)
        cache.erase(cache.begin());
    // Taken after the erase, because erasing the front shifts the lines and an earlier reference
    // would no longer name the new one.
    guildChat->arrived.emit(cache.back());
    if (QZGameGetNowSceneType() != QZSceneType::chatGuild)
        socialSlots->QZChatMessageNoti(true);
}

void loadGuildChat() {
    QZProtRegHandler(QZChatNetR_newMsg);
    QZProtRegHandler(QZChatNetR_getGuildRecord);
}
