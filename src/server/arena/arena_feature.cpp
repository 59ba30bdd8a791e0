/*
 * Registers the rules of the arena, ladder and old arena together.
 */
#include "server/features.h"

namespace server {

void arenaRules(Rules& rules) {
    addArenaRules(rules);
    addLadderRules(rules);
    addOldArenaRules(rules);
}

} // namespace server
