/*
 * Hands the rule table on to addBattleRules, which registers the handlers.
 */
#include "server/features.h"

namespace server {

void battleRules(Rules& rules) {
    addBattleRules(rules);
}

} // namespace server
