#include "server/features.h"

namespace server {

void arenaRules(Rules& rules) {
    addArenaRules(rules);
}

} // namespace server
