#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/guild.h"
#include "server/frame/context.h"
#include "server/model/economy.h"

// The guilds as a character sees them: two dozen guilds of generated players, and the one that the character may
// found. They live in the character's save; the profile's guild id says where the character belongs.

namespace server {

struct GuildMemberSave {
    int charId = 0;
    int post = 0; ///< 0 member, 1 vice leader, 2 leader
    int contribution = 0;
    int lastPrayTime = 0;
    int lastPrayType = 0;
    FIELDS(charId, post, contribution, lastPrayTime, lastPrayType)
};

struct GuildRecord {
    int id = 0;
    std::string name;
    std::string notice;
    int level = 1;
    int exp = 0; ///< within the level
    int wealth = 0;
    std::vector<GuildMemberSave> members;
    std::vector<int> applicants;
    std::vector<ProtDonation> donations; ///< oldest first
    FIELDS(id, name, notice, level, exp, wealth, members, applicants, donations)

    GuildMemberSave* findMember(int charId);
    int countOf(int post) const;
};

/// An application of the character: to which guild, and when.
struct Application {
    int guildId = 0;
    int since = 0;
    FIELDS(guildId, since)
};

struct GuildSave {
    static constexpr std::string_view sectionName = "guild";

    bool seeded = false;
    std::vector<GuildRecord> guilds;
    int lastGuildId = 0;
    std::vector<Application> applications;
    int donationDay = -1;   ///< read from older saves; a donation is not limited by the day
    int donationsToday = 0; ///< likewise
    int shopDay = -1;
    std::map<int, int> shopBought;
    int exchangeWeek = -1;
    std::map<int, int> exchangeBought;
    FIELDS(seeded, guilds, lastGuildId, applications, donationDay, donationsToday, shopDay, shopBought, exchangeWeek,
           exchangeBought)
};

/// How long the generated guilds take to accept an application.
inline constexpr int acceptanceSeconds = 600;
inline constexpr int postMember = 0;
inline constexpr int postVice = 1;
inline constexpr int postLeader = 2;

/// The guilds, made on first use, with the character's membership brought in line with its profile and the
/// applications that have waited long enough accepted.
GuildSave& guildsOf(Context& context);

GuildRecord* findGuild(GuildSave& save, int guildId);

/// The character's guild; refuses with the code when it has none.
GuildRecord& ownGuild(Context& context, int codeWhenNone);
GuildMemberSave& ownMembership(Context& context, GuildRecord& guild);

/// Puts the character into a guild with a post, taking it out of any other. A new leader leaves the old one a member.
void joinGuild(Context& context, GuildRecord& guild, int post);
/// Takes a member out; a leader who goes hands the guild to the next member.
void removeMember(GuildRecord& guild, int charId);

/// Gives a member goods: personal contribution to the membership, anything else to the character.
void grantToMember(Context& context, GuildMemberSave& member, const std::vector<Goods>& goods);

/// Adds experience, with the levels that it fills.
void addGuildExp(GuildRecord& guild, int exp);

/// The count of applications to the character's guild, as the hub's badge of the guild, when it may review them.
void pushApplicationCount(Context& context);

/// Gives the character a post in its guild, as a test control: a vice leader too many becomes a member.
void setOwnPost(Context& context, int post);

} // namespace server
