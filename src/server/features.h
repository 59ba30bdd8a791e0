#pragma once

#include "server/frame/rules.h"

namespace server {

// Each enters one feature's handlers and hooks, and is called from gameRules().

void addHandshakeRules(Rules& rules);
void addBindingRules(Rules& rules);
void addTutorialRules(Rules& rules);

void addCardRules(Rules& rules);
void addTeamRules(Rules& rules);

void addUnlockRules(Rules& rules);
void addHubRules(Rules& rules);

void addHubRewardRules(Rules& rules);
void addHubScreenRules(Rules& rules);
/// Comes after the features whose starting saves give the tasks their progress.
void addTaskRules(Rules& rules);

void addBattleRules(Rules& rules);

void addCampaignRules(Rules& rules);
void addStageRules(Rules& rules);
void addAssistRules(Rules& rules);

void addClimbRules(Rules& rules);
void addSweepRules(Rules& rules);
void addOccupationRules(Rules& rules);

void addUpgradeRules(Rules& rules);

void addStudyRules(Rules& rules);

void addFragmentRules(Rules& rules);

void addEquipmentRules(Rules& rules);

void addFurnaceRules(Rules& rules);
void addPetRules(Rules& rules);

/// The empty state of the features that have no rules yet, for the queries of the game start.
void addEmptyStateRules(Rules& rules);

} // namespace server
