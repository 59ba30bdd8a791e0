/*
 * Registers the boss invasion's rules as one feature.
 */
#include "server/features.h"

namespace server {

void invasionRules(Rules& rules) {
    addInvasionRules(rules);
}

} // namespace server
