#pragma once

#include <functional>
#include <set>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "data/goods.h"

/// A tier of a recharge reward: the diamonds to buy for it, and its goods. `state` 0 in progress, 1 claimable,
/// 2 claimed.
struct RechargeTier {
    int id = 0;
    int count = 0;
    int dropId = 0;
    int state = 0;
};

namespace TierState {
inline constexpr int inProgress = 0;
inline constexpr int claimable = 1;
inline constexpr int claimed = 2;
} // namespace TierState

/// The daily reward counts today's purchases and starts again at `deleteTime`; the cumulative one counts the
/// activity's.
struct RechargeRewardData {
    std::vector<RechargeTier> list;
    int totalRecharge = 0;
    int64_t deleteTime = 0;
    /// A claim came back: the tier took its state and place.
    Signal<> tierClaimed;
};

extern GameState<RechargeRewardData> RechargeEverydayNO;
extern GameState<RechargeRewardData> RechargeGiftNO;

/// The tiers of the daily and of the cumulative reward, with their states from the claimed ids and the total, in
/// their order.
std::vector<RechargeTier> dailyTiersOf(const std::set<int>& claimed, int total);
std::vector<RechargeTier> totalTiersOf(const std::set<int>& claimed, int total);
/// Unclaimed tiers first, each group by its diamonds.
void sortTiers(std::vector<RechargeTier>& tiers);

/// Registers the replies of both rewards.
void initRechargeRewardActivities();

namespace RechargeEverydayLogicFunc {
/// Asks for the daily recharge reward; the reply then runs `callback`, or by default opens the screen.
void sEnter(std::function<void()> callback = {});
void sGetReward(int id);
} // namespace RechargeEverydayLogicFunc

namespace RechargeGiftLogicFunc {
/// Opens the cumulative recharge reward.
void sEnter();
void sGetReward(int id);
} // namespace RechargeGiftLogicFunc
