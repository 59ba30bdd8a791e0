#include "server/features.h"

namespace server {

void dungeonRules(Rules& rules) {
    addDungeonRules(rules);
}

} // namespace server
