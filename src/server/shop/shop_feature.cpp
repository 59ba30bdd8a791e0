#include "server/features.h"

namespace server {

void shopRules(Rules& rules) {
    addShopRules(rules);
}

} // namespace server
