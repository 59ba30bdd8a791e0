#pragma once

#include "server/frame/rules.h"

namespace server {

// The parts of the activities' rules, which activitiesRules() enters in order.

void addActivityDungeonRules(Rules& rules);
void addDoubleRewardRules(Rules& rules);
void addLivenessRules(Rules& rules);
void addChipRules(Rules& rules);
void addWelfareRules(Rules& rules);
void addStaminaGiftRules(Rules& rules);
void addFundRules(Rules& rules);
void addMilestoneRules(Rules& rules);
void addPointsShopRules(Rules& rules);

/// Whether the day's stamina bun is still to be eaten.
bool isBunWaiting(const Player& player, int today);

/// Whether something of an activity of the hub waits to be claimed, for the flag of its row.
bool hasWelfareClaim(Context& context, int kind);
bool hasMilestoneClaim(Context& context, int activityId);
bool hasLivenessClaim(Context& context);
bool hasFundHarvest(Context& context);
bool activityRewardWaits(Context& context, int activityId);

/// After a won activity battle: the chip collection hands out the next chip that the player lacks.
void dropChipAfterWin(Context& context);

} // namespace server
