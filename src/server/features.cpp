#include "server/features.h"

namespace server {

Rules gameRules() {
    Rules rules;

    addHandshakeRules(rules);
    addBindingRules(rules);
    addTutorialRules(rules);

    addCardRules(rules);
    addTeamRules(rules);

    addUnlockRules(rules);
    addHubRules(rules);

    addHubRewardRules(rules);
    addHubScreenRules(rules);

    addBattleRules(rules);

    addCampaignRules(rules);
    addStageRules(rules);
    addAssistRules(rules);

    addClimbRules(rules);
    addSweepRules(rules);
    addOccupationRules(rules);

    addUpgradeRules(rules);

    addStudyRules(rules);
    addFragmentRules(rules);

    addEquipmentRules(rules);

    addFurnaceRules(rules);
    addPetRules(rules);

    addTaskRules(rules);

    addEmptyStateRules(rules);
    return rules;
}

} // namespace server
