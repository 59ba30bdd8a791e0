#pragma once

#include "server/frame/rules.h"

namespace server {

// The parts of each feature's rules. A feature's <feature>Rules(), in server/<feature>/, enters them in order, and
// addFeatureRules() calls those in the order of src/features.txt.

void addHandshakeRules(Rules& rules);
void addBindingRules(Rules& rules);
void addTutorialRules(Rules& rules);

void addBattleRules(Rules& rules);

void addCardRules(Rules& rules);
void addTeamRules(Rules& rules);

void addUpgradeRules(Rules& rules);
void addStudyRules(Rules& rules);
void addFragmentRules(Rules& rules);

void addEquipmentRules(Rules& rules);
void addFurnaceRules(Rules& rules);
void addPetRules(Rules& rules);

void addCampaignRules(Rules& rules);
void addStageRules(Rules& rules);
void addAssistRules(Rules& rules);
void addClimbRules(Rules& rules);
void addSweepRules(Rules& rules);
void addOccupationRules(Rules& rules);

void addUnlockRules(Rules& rules);
void addHubRewardRules(Rules& rules);
void addHubScreenRules(Rules& rules);
/// Comes after the features whose starting saves give the tasks their progress.
void addTaskRules(Rules& rules);

void addRechargeRules(Rules& rules);
void addRechargeRewardRules(Rules& rules);
void addRechargeRankRules(Rules& rules);
void addActivityHubRules(Rules& rules);
void addWheelRules(Rules& rules);

void addArenaRules(Rules& rules);
void addLadderRules(Rules& rules);
void addOldArenaRules(Rules& rules);

void addShopRules(Rules& rules);

void addGuildRules(Rules& rules);
void addGuildShopRules(Rules& rules);
void addDungeonRules(Rules& rules);

void addInvasionRules(Rules& rules);

void addTreasureBoxRules(Rules& rules);
void addMidAutumnRules(Rules& rules);
void addWorldCupRules(Rules& rules);
void addPresentRules(Rules& rules);
void addGuildRaidRules(Rules& rules);

/// Every feature's rules, in the order of the game's features. Made by the build from src/features.txt.
void addFeatureRules(Rules& rules);

} // namespace server
