/*
 * Registers the shop, recharge, activity hub and wheel rules in one call.
 */
#include "server/features.h"

namespace server {

void shopRules(Rules& rules) {
    addShopRules(rules);
    addRechargeRules(rules);
    addRechargeRewardRules(rules);
    addRechargeRankRules(rules);
    addActivityHubRules(rules);
    addWheelRules(rules);
}

} // namespace server
