/*
 * Builds the generated guilds on first use and keeps the character's membership consistent from
 * then on. The way in is guildsOf, which seeds once, syncs the lists with the profile and then
 * lets a guild accept a waiting application; the lookups for the character's own guild, the badge
 * and the post setter all pass through it. Joining and removal are the shared steps that keep the
 * member lists and the leader's post in order. The state lives in the player's GuildSave section,
 * and the pointers and references handed out lead straight into its vectors.
 */
#include "server/guild/guild_world.h"

#include <algorithm>
#include <array>

#include "data/tables/guild.h"
#include "protocol/messages/icon_push.h"
#include "server/model/economy.h"
#include "server/model/generated_players.h"

namespace server {
namespace {

constexpr int guildIconType = 9;
// At this level experience still adds up but no longer turns into levels.
constexpr int maxGuildLevel = 10;
constexpr int daySeconds = 86400;
constexpr int guildFeatureId = 29;

/// The generated guilds: name, level, members and applicants. The first has two pages of members, the second is
/// the level-4 guild of the starting saves with both vice posts held, the third the level-1 one with room.
struct GuildSeed {
    std::string_view name;
    int level;
    // Includes the leader and the vice leaders.
    int members;
    int applicants;
};

// The position decides more than the order: index 0 becomes guild id 1, and the notice, experience
// and wealth are worked out from the index or id too.
constexpr std::array<GuildSeed, 24> seeds{{
    {"虎贲营", 8, 23, 2}, {"赤壁盟", 4, 12, 3},  {"卧龙岗", 1, 4, 1},   {"青龙会", 7, 18, 0}, {"白虎堂", 6, 16, 1},
    {"朱雀阁", 6, 14, 0}, {"玄武门", 5, 13, 2},  {"凤雏居", 5, 12, 0},  {"铜雀台", 5, 11, 1}, {"长坂坡", 4, 10, 0},
    {"定军山", 4, 9, 0},  {"江东水师", 3, 9, 1}, {"西凉铁骑", 3, 8, 0}, {"荆州府", 3, 7, 0},  {"益州牧", 3, 7, 0},
    {"许都卫", 2, 6, 1},  {"官渡营", 2, 6, 0},   {"祁山道", 2, 5, 0},   {"五丈原", 2, 5, 0},  {"街亭守", 1, 4, 0},
    {"洛阳城", 1, 3, 0},  {"建业宫", 1, 3, 0},   {"成都府", 1, 2, 0},   {"襄阳关", 1, 2, 0},
}};

constexpr std::array<std::string_view, 4> notices{
    "每日祭拜，按时捐献，同心协力共图霸业！",
    "演武开战时请全员出阵，不战者逐出。",
    "新人入盟请先祭拜，有事邮件盟主。",
    "欢迎加入本盟，愿诸位同心协力，共图大业！",
};

/// Those who apply: a generated player of each level from the one at which guilds open upward, in no guild yet.
std::vector<int> seededApplicants() {
    // The seeds ask for 12 applicants in all, and seedGuilds hands out exactly that many.
    int count = 0;
    for (const GuildSeed& seed : seeds)
        count += seed.applicants;
    const int opening = featureOpeningLevel(guildFeatureId);
    std::vector<int> ids;
    // One level further for each: if guilds opened at level 20, the twelve would have levels 20 to
    // 31.
    for (int number = 0; number < count; ++number)
        ids.push_back(generatedPlayerAtLevel(opening + number));
    return ids;
}

/// The generated players from the strongest down, so that the older guilds have the stronger members, passing
/// over those who apply.
int memberId(int& next, const std::vector<int>& applicants) {
    // There is no stop at the end of the players: the generated ones must cover the 209 members
    // the seeds ask for, besides the applicants passed over.
    for (;;) {
        // The caller's counter moves on even past an applicant and is shared by all guilds, so no
        // player is handed out twice. With 1000 players it yields number 999, then 998.
        const int charId = generatedPlayerId(generatedPlayerCount() - 1 - next++);
        if (std::ranges::find(applicants, charId) == applicants.end())
            return charId;
    }
}

void seedGuilds(Context& context, GuildSave& save) {
    // Chosen before any member, since memberId has to know whom to pass over.
    const std::vector<int> applicants = seededApplicants();
    int nextMember = 0;
    size_t nextApplicant = 0;
    for (size_t index = 0; index < seeds.size(); ++index) {
        const GuildSeed& seed = seeds[index];
        const int id = static_cast<int>(index) + 1;
        // Experience is at most 4/6 of what the next level needs, so no guild starts with a level
        // due: id 4 with a need of 600 gets 400, id 5 gets 0. The first guild's wealth is 2000 * 8
        // + 370 = 16370.
        GuildRecord guild{.id = id,
                          .name = std::string(seed.name),
                          .notice = std::string(notices[index % notices.size()]),
                          .level = seed.level,
                          .exp = guildLevelRule(seed.level).needContribution * (id % 5) / 6,
                          .wealth = 2000 * seed.level + 370 * id};
        for (int number = 0; number < seed.members; ++number) {
            // The first member leads and the next two are vice leaders, but a guild of four or
            // fewer has a leader and plain members only.
            const int post = number == 0 ? postLeader : number <= 2 && seed.members > 4 ? postVice : postMember;
            const int charId = memberId(nextMember, applicants);
            const int daysAgo = (charId + number) % 10;
            // Contribution falls along the list: in the first guild from 150 * 23 + 320 = 3770 for
            // the leader to 470 for the last. Worship lies 0 to 9 whole days back.
            guild.members.push_back({.charId = charId,
                                     .post = post,
                                     .contribution = 150 * (seed.members - number) + 40 * seed.level,
                                     .lastPrayTime = context.now - daysAgo * daySeconds,
                                     .lastPrayType = daysAgo == 0 ? 1 + charId % 3 : 1 + number % 3});
        }
        for (int number = 0; number < seed.applicants; ++number)
            guild.applicants.push_back(applicants[nextApplicant++]);
        // Up to three donations, oldest first, the order in which later ones are appended: 50 a
        // day and a half ago, 100 a day ago, 150 half a day ago.
        for (int number = 0; number < 3 && number < seed.members; ++number) {
            const Player* donor = context.findPlayer(guild.members[static_cast<size_t>(number)].charId);
            guild.donations.push_back({.donateTime = context.now - (3 - number) * daySeconds / 2,
                                       .donateName = donor ? donor->name() : std::string(),
                                       .donateDiamond = 50 * (number + 1)});
        }
        save.guilds.push_back(std::move(guild));
    }
    // The first guild a player founds therefore gets id 25.
    save.lastGuildId = static_cast<int>(seeds.size());
    save.seeded = true;
}

GuildRecord* guildOfMember(GuildSave& save, int charId) {
    const auto found =
        std::ranges::find_if(save.guilds, [charId](GuildRecord& guild) { return guild.findMember(charId) != nullptr; });
    return found == save.guilds.end() ? nullptr : &*found;
}

/// The profile's guild id is the truth: a test may have set it, and the guild then counts the character in.
void syncMembership(Context& context, GuildSave& save) {
    // A reference, so that the reset below writes to the profile itself.
    int& guildId = context.player.profile().guildId;
    GuildRecord* listed = guildOfMember(save, context.player.id());
    GuildRecord* named = guildId == -1 ? nullptr : findGuild(save, guildId);
    // With the character listed in one guild and the profile naming another, the listed one loses
    // the entry and the named one gains it further down.
    if (listed && listed != named)
        removeMember(*listed, context.player.id());
    // Covers both no guild and an id that no longer exists; the latter is turned into -1.
    if (!named) {
        guildId = -1;
        return;
    }
    if (!named->findMember(context.player.id()))
        named->members.push_back({.charId = context.player.id()});
    save.applications.clear();
}

/// A guild that has room takes the longest-waiting application once it has waited long enough.
void acceptApplications(Context& context, GuildSave& save) {
    if (context.player.profile().guildId != -1)
        return;
    // Applications are appended as they are made, so the first that qualifies has waited longest.
    // One whose guild is full or gone is passed over and stays in the list.
    for (const Application& application : save.applications) {
        if (context.now - application.since < acceptanceSeconds)
            continue;
        GuildRecord* guild = findGuild(save, application.guildId);
        if (!guild || std::ssize(guild->members) >= guildLevelRule(guild->level).maxNum)
            continue;
        joinGuild(context, *guild, postMember);
        // joinGuild has just cleared the list this loop runs over, so the loop must not go on.
        return;
    }
}

} // namespace

// The pointer holds only until the member list grows or shrinks.
GuildMemberSave* GuildRecord::findMember(int charId) {
    const auto found = std::ranges::find(members, charId, &GuildMemberSave::charId);
    return found == members.end() ? nullptr : &*found;
}

int GuildRecord::countOf(int post) const {
    return static_cast<int>(std::ranges::count(members, post, &GuildMemberSave::post));
}

// The order matters. Seeding comes first, or the sync would find no guild for the profile's id and
// reset it; the sync comes before acceptance, which relies on a corrected id. Any call may thus
// change membership.
GuildSave& guildsOf(Context& context) {
    GuildSave& save = context.player.section<GuildSave>();
    if (!save.seeded)
        seedGuilds(context, save);
    syncMembership(context, save);
    acceptApplications(context, save);
    return save;
}

GuildRecord* findGuild(GuildSave& save, int guildId) {
    const auto found = std::ranges::find(save.guilds, guildId, &GuildRecord::id);
    return found == save.guilds.end() ? nullptr : &*found;
}

GuildRecord& ownGuild(Context& context, int codeWhenNone) {
    GuildSave& save = guildsOf(context);
    return required(findGuild(save, context.player.profile().guildId), codeWhenNone);
}

// Needs a guild that holds the character, as ownGuild returns; otherwise a null pointer is
// dereferenced.
GuildMemberSave& ownMembership(Context& context, GuildRecord& guild) {
    return *guild.findMember(context.player.id());
}

void joinGuild(Context& context, GuildRecord& guild, int post) {
    // Read directly, not through guildsOf: acceptApplications calls this from within guildsOf
    // while the profile still says -1, and the two would call each other without end.
    GuildSave& save = context.player.section<GuildSave>();
    // When the guild is already the character's own, nothing is removed and the call only changes
    // the post.
    if (GuildRecord* old = guildOfMember(save, context.player.id()); old && old != &guild)
        removeMember(*old, context.player.id());
    if (!guild.findMember(context.player.id()))
        guild.members.push_back({.charId = context.player.id()});
    // The former leader steps down before the new post is written, so there are never two.
    if (post == postLeader)
        for (GuildMemberSave& member : guild.members)
            if (member.post == postLeader)
                member.post = postMember;
    guild.findMember(context.player.id())->post = post;
    context.player.profile().guildId = guild.id;
    save.applications.clear();
    std::erase(guild.applicants, context.player.id());
}

// Leaves the profile's guild id alone; a caller removing the character itself has to see to that.
void removeMember(GuildRecord& guild, int charId) {
    const auto found = std::ranges::find(guild.members, charId, &GuildMemberSave::charId);
    if (found == guild.members.end())
        return;
    // Noted before the erase, after which the iterator is no longer valid.
    const bool wasLeader = found->post == postLeader;
    guild.members.erase(found);
    // The earliest remaining entry takes over, so a guild with members is not left without a
    // leader; in a generated guild of five or more that is the first vice leader.
    if (wasLeader && !guild.members.empty())
        guild.members.front().post = postLeader;
}

void grantToMember(Context& context, GuildMemberSave& member, const std::vector<Goods>& goods) {
    constexpr int contributionType = 15;
    for (const Goods& one : goods) {
        // Contribution belongs to the membership entry, so it is added there; other goods go to
        // the player.
        if (one.type == contributionType)
            member.contribution += one.count;
        else
            grant(context, one);
    }
}

void addGuildExp(GuildRecord& guild, int exp) {
    guild.exp += exp;
    // Experience is what remains towards the next level, and one gain may cross several. With
    // needs of 100 and then 300, a guild of level 1 holding 90 that gains 350 has 440, then 340 at
    // level 2, then 40 at level 3. A need of 0 ends the climb.
    for (int need = guildLevelRule(guild.level).needContribution;
         guild.level < maxGuildLevel && need > 0 && guild.exp >= need;
         need = guildLevelRule(guild.level).needContribution) {
        guild.exp -= need;
        ++guild.level;
    }
}

void pushApplicationCount(Context& context) {
    GuildSave& save = guildsOf(context);
    GuildRecord* guild = findGuild(save, context.player.profile().guildId);
    const GuildMemberSave* own = guild ? guild->findMember(context.player.id()) : nullptr;
    const bool reviews = own && guildPost(own->post).applyReview == 1;
    // Zero is pushed as well, so the badge clears for a character without a guild or without the
    // right to review.
    const int count = reviews ? static_cast<int>(guild->applicants.size()) : 0;
    context.push(BadgesPush{.iconList = {{.iconType = guildIconType, .value = count, .tye = 1}}});
}

void setOwnPost(Context& context, int post) {
    GuildSave& save = guildsOf(context);
    GuildRecord* guild = findGuild(save, context.player.profile().guildId);
    if (!guild || post < postMember || post > postLeader)
        return;
    // With both vice posts held, the first holder in the list steps down to make room; the break
    // keeps it to one.
    if (post == postVice && guild->countOf(postVice) >= 2)
        for (GuildMemberSave& member : guild->members)
            if (member.post == postVice) {
                member.post = postMember;
                break;
            }
    joinGuild(context, *guild, post);
}

} // namespace server
