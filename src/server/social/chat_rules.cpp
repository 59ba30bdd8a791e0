/*
 * Keeps a guild chat for one player, whose guild mates are generated players speaking from a fixed
 * set of lines. Both handlers reach the stored lines through channelOf, which starts the channel
 * afresh when the guild has changed, and new lines go through say, which stores, trims and pushes
 * them.
 */
#include <algorithm>

#include "base/text.h"
#include "data/errcode.h"
#include "protocol/messages/chat.h"
#include "server/features.h"
#include "server/model/generated_players.h"
#include "server/social/social.h"
#include "server/social/social_saves.h"

namespace server {
namespace {

constexpr int guildChannel = 2;
constexpr size_t longestLine = 30;
/// The channel keeps this many lines for those who sign in.
constexpr size_t keptLines = 25;

constexpr std::string_view mateLines[] = {
    "今晚盟战，诸位准时上线！",   "我的赵云又升星了，哈哈。", "谁有多余的体力？求赠送。", "盟主威武！",
    "副本第十章太难打了，求带。", "今天的捐献都做了吗？",
};

/// The generated players who share the player's guild: a few, fixed by the guild.
std::vector<const Player*> guildMates(Context& context, int guildId) {
    // The mates follow from the guild id alone, so nothing needs storing. Guild 5 starts from 185,
    // 196, 207 and 218, each taken modulo the number of generated players. The id must not be
    // negative, so callers rule out -1, the mark of having no guild, first.
    std::vector<const Player*> mates;
    for (int step = 0; step < 4; ++step)
        mates.push_back(
            &generatedPlayer(context.world, generatedPlayerId((guildId * 37 + step * 11) % generatedPlayerCount())));
    return mates;
}

/// The lines of the player's guild, begun anew when the player has changed guilds.
GuildChatSave& channelOf(Context& context) {
    GuildChatSave& channel = context.player.section<GuildChatSave>();
    const int guildId = context.player.profile().guildId;
    if (channel.guildId != guildId) {
        // Replaces the whole save, which drops the old guild's lines and stores the new id, so the
        // seeding below happens once for each change of guild.
        channel = {.guildId = guildId};
        if (guildId != -1) {
            const std::vector<const Player*> mates = guildMates(context, guildId);
            // Seeds three lines from three mates, dated three, two and one hours ago, so the
            // oldest comes first as in a channel that has grown. For guild 5 the texts are numbers
            // 5, 0 and 1 of mateLines.
            for (size_t index = 0; index < 3; ++index) {
                const Player& mate = *mates[index];
                channel.lines.push_back({mate.id(), mate.name(), context.now - 3600 * static_cast<int>(3 - index),
                                         std::string(mateLines[(guildId + index) % std::size(mateLines)])});
            }
        }
    }
    return channel;
}

// The line must not be an element of channel.lines itself, since it is read again after the list
// has grown and perhaps lost its first entry.
void say(Context& context, GuildChatSave& channel, const ChatLineSave& line) {
    channel.lines.push_back(line);
    // Lines arrive one at a time, so removing the single oldest one is enough to hold the limit.
    if (channel.lines.size() > keptLines)
        channel.lines.erase(channel.lines.begin());
    context.push(ChatPush{.nChannel = guildChannel,
                          .charId = line.charId,
                          .szCharName = line.name,
                          .szToCharName = "",
                          .nTime = line.time,
                          .szTalk = line.text});
}

/// A guild mate answers now and then.
void talk(Context& context, const ChatRequest& request) {
    require(request.nChannel == guildChannel, errcode::ZENRO_PROTISNOTLEGAL);
    require(context.player.profile().guildId != -1, errcode::chat_have_no_guild);
    // The trimmed text serves only to refuse blank messages. The length check and the stored line
    // use the text as sent, so spaces at its ends count towards the 30 characters.
    const std::string_view text = trimmed(request.szTalk);
    require(!text.empty(), errcode::chat_message_empty);
    require(utf8Length(request.szTalk) <= longestLine, errcode::chat_message_toolong);
    GuildChatSave& channel = channelOf(context);
    say(context, channel, {context.player.id(), context.player.name(), context.now, request.szTalk});
    if (channel.lines.size() % 2 == 0) {
        const std::vector<const Player*> mates = guildMates(context, channel.guildId);
        const Player& mate = *mates[channel.lines.size() / 2 % mates.size()];
        // Dated one second later, so that the answer sorts after the line it replies to.
        say(context, channel,
            {mate.id(), mate.name(), context.now + 1,
             std::string(mateLines[channel.lines.size() % std::size(mateLines)])});
    }
}

GuildChatRecordReply record(Context& context, const GuildChatRecordRequest&) {
    GuildChatRecordReply reply;
    // A player without a guild gets an empty record, not an error, and channelOf is not touched.
    if (context.player.profile().guildId == -1)
        return reply;
    for (const ChatLineSave& line : channelOf(context).lines)
        reply.tbRecordList.push_back({line.charId, line.name, line.time, line.text});
    return reply;
}

} // namespace

void addGuildChatRules(Rules& rules) {
    rules.on(talk);
    rules.on(record);
}

} // namespace server
