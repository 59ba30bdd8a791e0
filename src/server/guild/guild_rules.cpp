/*
 * Each handler takes a request, finds the guild through guildsOf or ownGuild, checks its
 * conditions with require, and only then changes the guild records kept in the player's own save.
 * That lookup also brings the membership up to date, so a handler sees the character in the guild
 * its profile names, or in none. An application is held in two places, the character's list and
 * the guild's applicants, and the handlers that file or withdraw one change both. Rights come from
 * the post row of the character's membership. The handlers are local to the file and are reached
 * through the registration at its end.
 */
#include <algorithm>

#include "base/text.h"
#include "data/errcode.h"
#include "data/tables/guild.h"
#include "server/features.h"
#include "server/guild/guild_world.h"
#include "server/model/economy.h"
#include "server/model/figures.h"

// The guild's own requests: the list and search, applications, founding, the hall, the notice, members and posts,
// leaving, the ranking and other guilds. Most refusals go as the general error, as the replies carry no result.

namespace server {
namespace {

using namespace errcode;

constexpr size_t nameLength = 7;
constexpr size_t noticeLength = 25;
// Compared before the new entry is added: with four applications held a fifth is taken, with five
// the next is refused.
constexpr int applicationsAtOnce = 5;
constexpr int vicePosts = 2;
constexpr int rankListLength = 10;
// Around the player's guild: so many above it, so that its row stands among the first that the list shows, and so
// many below.
constexpr int rankAbove = 2;
// Counted without the player's own row, so the view around it has at most 2 + 1 + 4 = 7 rows.
constexpr int rankBelow = 4;
constexpr int hourSeconds = 3600;

const GuildSettingsRow& settings() {
    return meskar_secretSociety.initialData.at(1);
}

// Read from the guild's present level each time, so the cap moves as soon as addGuildExp raises
// the level.
int memberCap(const GuildRecord& guild) {
    return guildLevelRule(guild.level).maxNum;
}

int memberCount(const GuildRecord& guild) {
    return static_cast<int>(guild.members.size());
}

// Looks at the character's side of an application, the list that also keeps the waiting time;
// isApplicant looks at the guild's side.
bool hasApplied(const GuildSave& save, int guildId) {
    return std::ranges::find(save.applications, guildId, &Application::guildId) != save.applications.end();
}

bool isApplicant(const GuildRecord& guild, int charId) {
    return std::ranges::find(guild.applicants, charId) != guild.applicants.end();
}

// The flag for an application is 1 or -1, never 0.
ProtGuildSummary summaryOf(const GuildSave& save, const GuildRecord& guild) {
    return {.guildId = guild.id,
            .guildName = guild.name,
            .guildLevel = guild.level,
            .guildPlayerCount = memberCount(guild),
            .isRequireGuild = hasApplied(save, guild.id) ? 1 : -1};
}

/// Generated members are online by turns and away for some hours or days; the character itself is online.
ProtGuildMember memberRecord(Context& context, const GuildMemberSave& member) {
    const Player* player = context.findPlayer(member.charId);
    // An id without a player still gives a row, with the id alone, so the list keeps its length.
    if (!player)
        return {.charId = member.charId};
    const Card& leader = leaderCard(*player);
    const bool self = member.charId == context.player.id();
    // A fixed rule on the id, so a member shows the same state at each request: id 42 is online,
    // id 41 is not.
    const bool online = self || member.charId % 3 == 0;
    // The offline time is a moment, not a duration. Id 41 gives 41 % 40 = 1, so 1 * 3600 * 3 =
    // 10800 seconds before now; the longest absence is 39 * 3 = 117 hours.
    return {.charId = member.charId,
            .charName = player->name(),
            .charEef = teamPower(*player),
            .leaderCardTmdId = leader.templateId,
            .leaderCardLevel = leader.level,
            .onlineState = online ? 1 : 2,
            .guildMoney = member.contribution,
            .guildJob = member.post,
            .isFriend = 0,
            .offlineTime = online ? 0 : context.now - (member.charId % 40) * hourSeconds * 3,
            .lastPrayTime = member.lastPrayTime,
            .lastPrayType = member.lastPrayType,
            .charVip = player->vipBits(context.now) != 0 ? 1 : 0,
            .charLv = player->level()};
}

ProtGuildApplicant applicantRecord(Context& context, int charId) {
    const Player* player = context.findPlayer(charId);
    if (!player)
        return {.charId = charId};
    const Card& leader = leaderCard(*player);
    return {.charId = charId,
            .charName = player->name(),
            .charEef = teamPower(*player),
            .leaderCardTmdId = leader.templateId,
            .leaderCardLevel = leader.level,
            .charVip = player->vipBits(context.now) != 0 ? 1 : 0};
}

// Empty when no member holds the leader's post or its player cannot be found.
std::string leaderName(Context& context, const GuildRecord& guild) {
    const auto leader = std::ranges::find(guild.members, postLeader, &GuildMemberSave::post);
    if (leader == guild.members.end())
        return {};
    const Player* player = context.findPlayer(leader->charId);
    return player ? player->name() : std::string();
}

// The guild must come from ownGuild: ownMembership dereferences the character's entry without a
// check, and only the sync behind ownGuild makes sure that the entry exists.
const GuildPostRow& rightsOf(Context& context, GuildRecord& guild) {
    return guildPost(ownMembership(context, guild).post);
}

GuildListReply listGuilds(Context& context, const GuildListRequest& request) {
    GuildSave& save = guildsOf(context);
    // At least 1, since the page count divides by it.
    const int count = std::max(1, request.count);
    // Rounds up: 24 guilds at 10 a page give (24 + 9) / 10 = 3 pages. An empty list still counts
    // as one page, which keeps the bounds of the clamp below in order.
    const int pages = std::max(1, static_cast<int>((save.guilds.size() + count - 1) / count));
    const int page = std::clamp(request.page, 1, pages);
    GuildListReply reply{.page = page, .totalPageCount = pages};
    // Pages count from 1: page 3 at 10 a page starts at index 20, and the loop ends at whichever
    // comes first, the page's end or the list's.
    const size_t first = static_cast<size_t>(page - 1) * count;
    for (size_t index = first; index < save.guilds.size() && index < first + count; ++index)
        reply.guildList.push_back(summaryOf(save, save.guilds[index]));
    return reply;
}

GuildSearchReply searchGuild(Context& context, const GuildSearchRequest& request) {
    GuildSave& save = guildsOf(context);
    // Matches the whole name exactly; part of a name finds nothing.
    const auto found = std::ranges::find(save.guilds, request.guildName, &GuildRecord::name);
    require(found != save.guilds.end(), guild_search_no_guild);
    const ProtGuildSummary summary = summaryOf(save, *found);
    return {.guildId = summary.guildId,
            .guildName = summary.guildName,
            .guildLevel = summary.guildLevel,
            .guildPlayerCount = summary.guildPlayerCount,
            .isRequireGuild = summary.isRequireGuild};
}

GuildApplyReply applyToGuild(Context& context, const GuildApplyRequest& request) {
    GuildSave& save = guildsOf(context);
    GuildRecord& guild = required(findGuild(save, request.guildId), guild_required_no_guild);
    // Only 2 withdraws; any other value is taken as a new application and answered as 1.
    if (request.requireType == 2) {
        require(hasApplied(save, guild.id), guild_required_norequire);
        // Both sides go together. An entry left in the character's list could still be accepted
        // later, and one left in the guild would still be shown to its officers.
        std::erase_if(save.applications, [&](const Application& a) { return a.guildId == guild.id; });
        std::erase(guild.applicants, context.player.id());
    } else {
        // All four conditions are checked before either list grows, so a refusal leaves no
        // half-filed application. A guild id of -1 means no guild.
        require(context.player.profile().guildId == -1, guild_exists_for_apply);
        require(!hasApplied(save, guild.id), guild_required_again);
        require(std::ssize(save.applications) < applicationsAtOnce, guild_required_player_outofcount);
        require(std::ssize(guild.applicants) < settings().societyApplyLimit, guild_required_outofcount);
        save.applications.push_back({.guildId = guild.id, .since = context.now});
        guild.applicants.push_back(context.player.id());
    }
    return {.guildId = guild.id, .requireType = request.requireType == 2 ? 2 : 1};
}

GuildCreateReply createGuild(Context& context, const GuildCreateRequest& request) {
    GuildSave& save = guildsOf(context);
    // The trimmed name is the one measured, compared with the other guilds and stored, so spaces
    // at the ends neither count nor make a name distinct.
    const std::string name(trimmed(request.guildName));
    require(!name.empty(), guild_create_blankname);
    require(utf8Length(name) <= nameLength, guild_create_tolong);
    require(context.player.profile().guildId == -1, guild_inguld_already);
    require(std::ranges::find(save.guilds, name, &GuildRecord::name) == save.guilds.end(), guild_create_already_exist);
    const PriceCell price = guildCreationPrice();
    // Charged after the checks on name and membership, so a refused founding costs nothing.
    charge(context, currency(price.type, price.amount));
    // joinGuild clears the character's own list but only the joined guild's applicants, so the
    // other guilds are cleared here.
    for (GuildRecord& guild : save.guilds)
        std::erase(guild.applicants, context.player.id());
    // The counter only grows, so the id of a dissolved guild is not given out again. Adding a
    // guild may move the whole vector; a reference to a record taken before this line must not be
    // used after it.
    save.guilds.push_back({.id = ++save.lastGuildId, .name = name, .notice = settings().defaultNotice});
    // The record starts without members; this adds the founder as leader and writes the new id
    // into the profile.
    joinGuild(context, save.guilds.back(), postLeader);
    return {};
}

GuildHallReply showHall(Context& context, const GuildHallRequest&) {
    GuildRecord& guild = ownGuild(context, guild_notin_guild);
    // Sent besides the reply, so opening the hall also refreshes the badge.
    pushApplicationCount(context);
    return {.guildName = guild.name,
            .guildNotice = guild.notice,
            .guildPlayerCount = memberCount(guild),
            .guildTotalMoney = guild.exp,
            .guildLevel = guild.level,
            .guildJob = ownMembership(context, guild).post,
            .guildLeader = leaderName(context, guild),
            .guildTreasure = guild.wealth};
}

GuildApplicantsReply listApplicants(Context& context, const GuildApplicantsRequest&) {
    GuildRecord& guild = ownGuild(context, guild_notin_guild);
    require(rightsOf(context, guild).applyReview == 1, guild_no_permission);
    GuildApplicantsReply reply;
    for (const int charId : guild.applicants)
        reply.playerList.push_back(applicantRecord(context, charId));
    return reply;
}

GuildReviewReply reviewApplicants(Context& context, const GuildReviewRequest& request) {
    GuildRecord& guild = ownGuild(context, guild_handler_require_notin);
    require(rightsOf(context, guild).applyReview == 1, guild_no_permission);
    // The section is read directly, as ownGuild has already seeded and synced it.
    GuildSave& save = context.player.section<GuildSave>();
    // Entries are handled in order and each sees the effect of those before it: with one place
    // left, the first is admitted and the second refused. An id listed twice is refused the second
    // time, as it is no longer an applicant.
    for (const ProtCharId& entry : request.charIdList) {
        require(isApplicant(guild, entry.charId), guild_handler_require_in_other);
        if (request.agreeOrReject == 1) {
            // Looks through every guild, this one included, so that nobody becomes a member twice.
            const bool elsewhere = std::ranges::any_of(
                save.guilds, [&](GuildRecord& other) { return other.findMember(entry.charId) != nullptr; });
            require(!elsewhere, guild_handler_require_in_other);
            require(memberCount(guild) < memberCap(guild), guild_handler_require_morecount);
            guild.members.push_back({.charId = entry.charId});
        }
        // Reached by both answers: any value but 1 just drops the applicant.
        std::erase(guild.applicants, entry.charId);
    }
    pushApplicationCount(context);
    return {};
}

GuildNoticeReply changeNotice(Context& context, const GuildNoticeRequest& request) {
    GuildRecord& guild = ownGuild(context, guild_notin_guild);
    require(rightsOf(context, guild).noticeModify == 1, guild_no_permission);
    // Only the upper length is checked, so an empty notice clears the old one.
    require(utf8Length(request.notice) <= noticeLength, guild_alertnotice_toolong);
    guild.notice = request.notice;
    return {.notice = guild.notice};
}

GuildMembersReply listMembers(Context& context, const GuildMembersRequest&) {
    GuildRecord& guild = ownGuild(context, guild_notin_guild);
    GuildMembersReply reply;
    for (const GuildMemberSave& member : guild.members)
        reply.playerList.push_back(memberRecord(context, member));
    return reply;
}

GuildKickReply kickMember(Context& context, const GuildKickRequest& request) {
    GuildRecord& guild = ownGuild(context, guild_exitguild_notinyourguild);
    require(rightsOf(context, guild).manageAuthority == 1, guild_exitguild_notleader);
    // Leaving oneself goes through leaveGuild, which also resets the profile and dissolves an
    // emptied guild.
    require(request.charId != context.player.id(), guild_exitguild_cantself);
    // removeMember does nothing for an unknown id, so the refusal has to come from here.
    require(guild.findMember(request.charId) != nullptr, guild_exitguild_notinyourguild);
    removeMember(guild, request.charId);
    return {};
}

GuildSetPostReply setPost(Context& context, const GuildSetPostRequest& request) {
    GuildRecord& guild = ownGuild(context, guild_setjob_notinyourguild);
    require(ownMembership(context, guild).post == postLeader, guild_setjob_notleader);
    require(request.charId != context.player.id(), guild_setjob_cantdoself);
    GuildMemberSave& member = required(guild.findMember(request.charId), guild_setjob_notinyourguild);
    require(request.job >= postMember && request.job <= postLeader, guild_setjob_faild);
    // Only a new appointment needs a free post; naming a vice leader vice again passes with both
    // posts held.
    if (request.job == postVice && member.post != postVice)
        require(guild.countOf(postVice) < vicePosts, guild_setjob_manmore);
    // The leader steps down to plain member as the other is raised, so the guild keeps one leader.
    // The check against oneself above ensures that these are two different entries.
    if (request.job == postLeader)
        ownMembership(context, guild).post = postMember;
    member.post = request.job;
    // Read after the change: it is the caller's own post, which is the plain member's after
    // handing over the lead.
    return {.guildJob = ownMembership(context, guild).post};
}

GuildLeaveReply leaveGuild(Context& context, const GuildLeaveRequest&) {
    GuildSave& save = guildsOf(context);
    GuildRecord& guild = ownGuild(context, guild_exitguildself_notinguild);
    // A leader can go only as the last member; with others present the post must be handed over
    // first.
    if (ownMembership(context, guild).post == postLeader)
        require(memberCount(guild) == 1, guild_exitguildself_leader);
    removeMember(guild, context.player.id());
    // The id is copied into the lambda because erase_if moves records about while it compares, and
    // the reference may then show another guild. The reference must not be used after this line.
    if (guild.members.empty())
        std::erase_if(save.guilds, [id = guild.id](const GuildRecord& g) { return g.id == id; });
    // Without this the next sync would find the guild still named in the profile and enter the
    // character again.
    context.player.profile().guildId = -1;
    return {};
}

/// The guilds by level, then experience, then the order of their founding.
std::vector<const GuildRecord*> ranked(const GuildSave& save) {
    std::vector<const GuildRecord*> order;
    for (const GuildRecord& guild : save.guilds)
        order.push_back(&guild);
    // Guilds are appended as they are founded, so a stable sort leaves equals in that order. The
    // pointers lead into the save and hold only while its guild list is unchanged.
    std::ranges::stable_sort(order, [](const GuildRecord* a, const GuildRecord* b) {
        // Level decides first: level 4 with 10 experience stands before level 3 with 900.
        return std::pair(a->level, a->exp) > std::pair(b->level, b->exp);
    });
    return order;
}

GuildRankingReply rankGuilds(Context& context, const GuildRankingRequest& request) {
    GuildSave& save = guildsOf(context);
    const auto order = ranked(save);
    auto first = order.begin();
    auto last = order.begin() + std::min<std::ptrdiff_t>(rankListLength, std::ssize(order));
    // The player's own surroundings are cut at both ends. At index 12 of 24 the rows are ranks 11
    // to 17, at index 0 ranks 1 to 5, at index 22 ranks 21 to 24. A character without a guild
    // keeps the top list.
    if (request.rankType == 2) {
        const auto own = std::ranges::find(order, context.player.profile().guildId, &GuildRecord::id);
        if (own != order.end()) {
            first = own - std::min<std::ptrdiff_t>(rankAbove, own - order.begin());
            last = own + std::min<std::ptrdiff_t>(rankBelow + 1, order.end() - own);
        }
    }
    GuildRankingReply reply;
    for (auto at = first; at != last; ++at) {
        const GuildRecord& guild = **at;
        // Counted from the head of the whole order, not from the first row shown.
        reply.rankList.push_back({.rank = static_cast<int>(at - order.begin()) + 1,
                                  .guildId = guild.id,
                                  .guildName = guild.name,
                                  .guildLevel = guild.level,
                                  .guildPlayerCount = memberCount(guild),
                                  .guildTreasure = guild.wealth,
                                  .guildTotalMoney = guild.exp});
    }
    return reply;
}

OtherGuildReply showOtherGuild(Context& context, const OtherGuildRequest& request) {
    GuildSave& save = guildsOf(context);
    GuildRecord& guild = required(findGuild(save, request.guildId), guild_required_no_guild);
    OtherGuildReply reply{.guildName = guild.name, .guildLevel = guild.level, .guildPlayerCount = memberCount(guild)};
    for (const GuildMemberSave& member : guild.members) {
        // Built by the same function as the member list, but only part is passed on: contribution,
        // worship and online state stay out of the reply.
        const ProtGuildMember record = memberRecord(context, member);
        reply.playerList.push_back({.charId = record.charId,
                                    .charName = record.charName,
                                    .charEef = record.charEef,
                                    .leaderCardTmdId = record.leaderCardTmdId,
                                    .leaderCardLevel = record.leaderCardLevel,
                                    .guildJob = record.guildJob});
    }
    return reply;
}

/// Guilds answer applications while the character is away, and its officers see the count at once.
void greet(Context& context) {
    // The count goes through guildsOf, so an application that has waited long enough is accepted
    // at login, before the badge is worked out.
    pushApplicationCount(context);
}

} // namespace

// A new handler above takes effect only once it is registered here.
void addGuildRules(Rules& rules) {
    rules.on(listGuilds);
    rules.on(searchGuild);
    rules.on(applyToGuild);
    rules.on(createGuild);
    rules.on(showHall);
    rules.on(listApplicants);
    rules.on(reviewApplicants);
    rules.on(changeNotice);
    rules.on(listMembers);
    rules.on(kickMember);
    rules.on(setPost);
    rules.on(leaveGuild);
    rules.on(rankGuilds);
    rules.on(showOtherGuild);
    rules.onLogin(greet);
}

} // namespace server
