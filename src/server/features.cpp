/*
 * Starts from empty rules and lets the features fill them in.
 */
#include "server/features.h"

namespace server {

Rules gameRules() {
    Rules rules;
    addFeatureRules(rules);
    return rules;
}

} // namespace server
