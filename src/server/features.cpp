#include "server/features.h"

namespace server {

Rules gameRules() {
    Rules rules;
    addFeatureRules(rules);
    addEmptyStateRules(rules);
    return rules;
}

} // namespace server
