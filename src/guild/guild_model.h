#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "protocol/messages/guild.h"

// The guild's own messages: the list, search, applications, creation, the hall, the notice, members and posts,
// leaving, the ranking and other guilds. Each reply stores what it carries, then opens or redraws one screen. The
// state lives for the whole run: leaving the guild or a reconnect keeps it until the next reply.

/// The hall: the player's guild as the last hall reply told it. Its level and experience are guildStanding's.
struct GuildHall {
    std::string guildName;
    std::string guildNotice;
    int guildPlayerCount = 0;
    int guildJob = 0; ///< the player's own post
    std::string guildLeader;
    int guildTreasure = 0;
    /// The notice has changed.
    Signal<> noticeChanged;
};

extern GameState<GuildHall> GuildMainLogicNo;

/// The guild list as the screen shows it: the rows of one page.
struct GuildListState {
    std::vector<ProtGuildSummary> list;
    int nowPage = 1;
    int allPage = 1;
    /// False while a freshly drawn view is filled from the stored rows; true after, when a call of the page builder
    /// means that the player turned to another page.
    bool sendState = false;
    /// A search or an application has changed the rows.
    Signal<> changed;
};

extern GameState<GuildListState> GuildListNO;

/// The applicants to the player's guild, and the one being handled.
struct ApplyListState {
    std::vector<ProtGuildApplicant> list;
    std::optional<int> SelectCharId;
    /// The applicants of the handling in flight, all of whom leave the list with its reply.
    std::vector<int> dealing;
    /// An applicant has been dealt with and left the list.
    Signal<> changed;
};

extern GameState<ApplyListState> ApplyListNO;

/// The members of the player's guild, the player's own record first, and the one whose cell was tapped last.
struct GuildMemberState {
    std::vector<ProtGuildMember> list;
    std::optional<ProtGuildMember> select;
};

extern GameState<GuildMemberState> GuildMemberNO;

/// Another guild, whose members the list showed.
struct OtherGuildState {
    std::string guildName;
    int guildLevel = 1;
    int guildPlayerCount = 0;
    std::vector<ProtOtherGuildMember> list;
};

extern GameState<OtherGuildState> GuildMemShowNO;

using MemberListCall = std::function<void(const std::vector<ProtGuildMember>&)>;
using RankCall = std::function<void(int rankType, const std::vector<ProtGuildRank>&)>;

namespace QZGuildNetFunc {
/// A page (from 1) of the guild list; the reply runs `call`, by default the list screen.
void sGetGuildList(std::function<void()> call = {}, int page = 1);
void sFindGuild(const std::string& name);
/// Applies to a guild (1) or withdraws the application (2).
void sAddGuild(int guildId, int nType);
void sCreateGuild(const std::string& name);
/// The hall, followed by the badge query; the hall slides in when `isMove`.
void sGetGuildData(bool isMove = true);
void sExit();
void sGetRequiredList();
/// Accepts (1) or refuses (2) the applicants.
void sDealRequired(const std::vector<int>& charIds, int ntype);
void sModifyNotice(const std::string& notice);
/// The members; the reply runs `call` with them, by default the members screen.
void sGetMemList(MemberListCall call = {});
void sKickout(int charId);
void sSetJob(int charId, int job);
/// The ranking of kind 1 (the top) or 2 (around the player's guild); the reply runs `call`.
void sGetRank(int nType, RankCall call = {});
void sGetMemShowList(int guildId);
} // namespace QZGuildNetFunc

/// Registers the replies of the guild's own messages.
void initGuildNet();

/// The members in the order of the screens: the player's own record first, the others as they came.
std::vector<ProtGuildMember> sortedMembers(std::vector<ProtGuildMember> members, int ownCharId);
