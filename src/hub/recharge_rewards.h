#pragma once

#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "hub/hub.h"

// The one-time rewards of the recharge tiers.

/// Each tier that has been claimed.
extern GameState<Signal<int>> rechargeRewardClaimed;

/// A tier that has not been claimed.
struct RechargeReward {
    int tier = 0;
    int status = 0; ///< The diamonds recharged in all.
    int target = 0;

    bool isReached() const { return status >= target; }
};

/// Registers the handlers of the list and of a claim.
void initRechargeRewards();

/// Forgets the tiers, but not the total.
void clearRechargeRewards();

/// Forgets the first row of that tier, without a word to the screen, whose row has gone already.
void forgetRechargeTier(int tier);

/// The claimable tiers and those not yet reached, by rising target.
const std::vector<RechargeReward>& rechargeRewards();

/// Claims a tier that is reached; of any other, says that it is under way.
void QZCommitRecharge(int tier);
