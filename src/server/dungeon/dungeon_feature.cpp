/*
 * Registers the dungeon rules and the beast rules as one feature.
 */
#include "server/dungeon/beast_rules.h"
#include "server/features.h"

namespace server {

void dungeonRules(Rules& rules) {
    addDungeonRules(rules);
    addBeastRules(rules);
}

} // namespace server
