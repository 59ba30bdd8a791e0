/*
 * Calls the registration function of each activity part in turn on the same Rules, which fixes the
 * order of their entries.
 */
#include "server/activities/activity_rules.h"
#include "server/features.h"

namespace server {

void activitiesRules(Rules& rules) {
    addActivityDungeonRules(rules);
    addDoubleRewardRules(rules);
    addLivenessRules(rules);
    addChipRules(rules);
    addWelfareRules(rules);
    addStaminaGiftRules(rules);
    addFundRules(rules);
    addMilestoneRules(rules);
    addPointsShopRules(rules);
}

} // namespace server
