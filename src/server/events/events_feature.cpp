/*
 * Lets each event register its own handlers in the shared rules.
 */
#include "server/features.h"

namespace server {

void eventsRules(Rules& rules) {
    addTreasureBoxRules(rules);
    addMidAutumnRules(rules);
    addPresentRules(rules);
    addWorldCupRules(rules);
}

} // namespace server
