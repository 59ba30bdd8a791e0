#include "server/features.h"

namespace server {

void guildRules(Rules& rules) {
    addGuildRules(rules);
    addGuildShopRules(rules);
    addGuildRaidRules(rules);
}

} // namespace server
