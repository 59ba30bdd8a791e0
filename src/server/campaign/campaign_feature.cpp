/*
 * Registers the campaign's rules by calling one function for each group of them.
 */
#include "server/features.h"

namespace server {

void campaignRules(Rules& rules) {
    addCampaignRules(rules);
    addStageRules(rules);
    addAssistRules(rules);
    addClimbRules(rules);
    addSweepRules(rules);
    addOccupationRules(rules);
}

} // namespace server
