/*
 * Registers the equipment, furnace and pet rules as one feature.
 */
#include "server/features.h"

namespace server {

void equipmentRules(Rules& rules) {
    addEquipmentRules(rules);
    addFurnaceRules(rules);
    addPetRules(rules);
}

} // namespace server
