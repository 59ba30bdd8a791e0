/*
 * Puts the handlers for the guild, its shop, raid and auction on one rule table.
 */
#include "server/features.h"
#include "server/guild/guild_raid.h"

namespace server {

void guildRules(Rules& rules) {
    addGuildRules(rules);
    addGuildShopRules(rules);
    addGuildRaidRules(rules);
    addGuildAuctionRules(rules);
}

} // namespace server
