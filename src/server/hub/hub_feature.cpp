/*
 * Registers the hub's unlock, reward, screen and task rules together.
 */
#include "server/features.h"

namespace server {

void hubRules(Rules& rules) {
    addUnlockRules(rules);
    addHubRewardRules(rules);
    addHubScreenRules(rules);
    addTaskRules(rules);
}

} // namespace server
