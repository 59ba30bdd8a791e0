#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/messages/guild_raid.h"
#include "server/frame/context.h"
#include "server/frame/rules.h"
#include "server/model/economy.h"

// The raid of the character's guild, kept in the character's save like the guilds themselves.

namespace server {

struct RaidGroupSave {
    int id = 0;
    int state = 1; ///< 1 open, 0 cleared, -1 closed
    int stage = 0; ///< the place of the current stage, from 0
    int war = 0;   ///< counts the wars opened
    int warEnds = 0;
    int life = 0;
    int initialLife = 0;
    int deaths = 0;
    int finishTime = 0;
    std::string firstKill;
    std::vector<int> fought; ///< who fought the war that is on
    std::map<int, std::vector<ProtRaidFight>> reports;
    std::vector<int> buffs; ///< the cheer rows bought for the war that is on
    int officersDay = -1;   ///< the last day on which a generated guild's officers opened its evening war
    FIELDS(id, state, stage, war, warEnds, life, initialLife, deaths, finishTime, firstKill, fought, reports, buffs,
           officersDay)
};

struct RaidLootSave {
    int id = 0;
    int instanceId = 0;
    std::vector<Goods> goods;
    int since = 0;
    FIELDS(id, instanceId, goods, since)
};

/// Guild loot at auction; the character's own bid, 0 before one.
struct RaidOfferSave {
    int id = 0;
    int drop = 0;
    int price = 0;
    int until = 0;
    int bid = 0;
    FIELDS(id, drop, price, until, bid)
};

struct RaidSave {
    static constexpr std::string_view sectionName = "guildRaid";

    std::vector<RaidGroupSave> groups;
    int fightingGroup = 0; ///< the group of the fight that was let start
    int bestDamage = 0;
    std::vector<RaidLootSave> loot;
    int lastLootId = 0;
    std::vector<RaidOfferSave> offers;
    int lastOfferId = 0;
    std::vector<ProtRaidCheer> cheers; ///< newest last
    bool offersSeeded = false;
    FIELDS(groups, fightingGroup, bestDamage, loot, lastLootId, offers, lastOfferId, cheers, offersSeeded)
};

/// What waits in the raid: a war that the character has not fought, loot to claim, an offer at auction.
struct RaidBadges {
    bool stage = false;
    bool loot = false;
    bool auction = false;
};

RaidBadges raidBadges(Context& context);

/// Puts guild loot up for auction.
void addRaidOffer(Context& context, int drop, int price, int minutes);
/// Whether an offer is open, once those that closed have gone to their bidders.
bool hasOpenOffers(Context& context);

void addGuildAuctionRules(Rules& rules);

} // namespace server
