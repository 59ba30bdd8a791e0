/*
 * Puts the handlers for upgrades, studies and fragments on one rule table.
 */
#include "server/features.h"

namespace server {

void growthRules(Rules& rules) {
    addUpgradeRules(rules);
    addStudyRules(rules);
    addFragmentRules(rules);
}

} // namespace server
