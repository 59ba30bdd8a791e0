/*
 * Adds the handshake, binding and tutorial rules to the rule set.
 */
#include "server/features.h"

namespace server {

void accountRules(Rules& rules) {
    addHandshakeRules(rules);
    addBindingRules(rules);
    addTutorialRules(rules);
}

} // namespace server
