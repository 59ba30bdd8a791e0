/*
 * Registers the handlers of the cards and the teams together.
 */
#include "server/features.h"

namespace server {

void cardsRules(Rules& rules) {
    addCardRules(rules);
    addTeamRules(rules);
}

} // namespace server
