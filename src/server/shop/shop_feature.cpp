#include "server/features.h"

namespace server {

void shopRules(Rules& rules) {
    addShopRules(rules);
    addRechargeRules(rules);
    addRechargeRewardRules(rules);
    addActivityHubRules(rules);
}

} // namespace server
