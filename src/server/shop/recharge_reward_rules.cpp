/*
 * Shows and pays the recharge rewards in two tracks: daily tiers are measured against the diamonds
 * credited today, cumulative ones against the profile's total. The amounts come from the store's
 * purchases; this code stores only which tiers were claimed. Nothing is reset at midnight: the
 * daily amount and the daily claims each carry the day they belong to and count only on that day.
 * The claims and the two queries for the activity hub test the same conditions, so a change to one
 * needs the same change in the other.
 */
#include <algorithm>
#include <set>

#include "base/text.h"
#include "data/tables/activity.h"
#include "protocol/messages/recharge_rewards.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/shop/recharge.h"

namespace server {
namespace {

struct RechargeRewardSave {
    static constexpr std::string_view sectionName = "rechargeRewards";

    /// The daily tiers claimed on `claimedDay`.
    std::set<int> claimedToday;
    int claimedDay = -1;
    std::set<int> claimedTotal;
    FIELDS(claimedToday, claimedDay, claimedTotal)
};

int boughtToday(const Context& context) {
    const RechargeSave& save = context.player.read<RechargeSave>();
    // An amount of 600 credited yesterday reads as 0 today, although the save keeps it until the
    // next purchase.
    return save.creditedDay == context.today ? save.creditedToday : 0;
}

// Returns a copy, empty when the stored claims are from another day, so a caller can extend it
// without touching the save.
std::set<int> dailyClaims(const Context& context) {
    const RechargeRewardSave& save = context.player.read<RechargeRewardSave>();
    return save.claimedDay == context.today ? save.claimedToday : std::set<int>{};
}

std::string claimedText(const std::set<int>& claimed) {
    // A set is walked in rising order, so claims of 3 and then 1 give 1_3.
    return joinInts({claimed.begin(), claimed.end()}, "_");
}

DailyRechargeReply dailyInfo(Context& context, const DailyRechargeRequest&) {
    // The update time is the start of the next day, when the amount and the claims both lapse.
    return {.totalRecharge = boughtToday(context),
            .receiveStr = claimedText(dailyClaims(context)),
            .updateTime = context.startOfDay(context.today + 1)};
}

DailyRechargeClaimReply claimDaily(Context& context, const DailyRechargeClaimRequest& request) {
    const DailyRechargeRow& tier =
        required(meskar_activity.rechargeEveryDay.find(request.id), errcode::ZENRO_PROTISNOTLEGAL);
    std::set<int> claimed = dailyClaims(context);
    require(!claimed.contains(tier.id), errcode::ZENRO_PROTISNOTLEGAL);
    require(tier.cashLimit <= boughtToday(context), errcode::ZENRO_PROTISNOTLEGAL);
    claimed.insert(tier.id);
    RechargeRewardSave& save = context.player.section<RechargeRewardSave>();
    // The set and its day must be written together. If yesterday's claims were 1 and 2, claiming 3
    // today stores just 3 under today's date.
    save.claimedToday = std::move(claimed);
    save.claimedDay = context.today;
    grantDrop(context, tier.reward);
    return {.id = tier.id};
}

TotalRechargeReply totalInfo(Context& context, const TotalRechargeRequest&) {
    return {.totalRecharge = context.player.profile().rechargedDiamonds,
            .receiveStr = claimedText(context.player.read<RechargeRewardSave>().claimedTotal)};
}

TotalRechargeClaimReply claimTotal(Context& context, const TotalRechargeClaimRequest& request) {
    const TotalRechargeRow& tier =
        required(meskar_activity.rechargeIntegral.find(request.id), errcode::ZENRO_PROTISNOTLEGAL);
    RechargeRewardSave& save = context.player.section<RechargeRewardSave>();
    require(!save.claimedTotal.contains(tier.id), errcode::ZENRO_PROTISNOTLEGAL);
    require(tier.cashLimit <= context.player.profile().rechargedDiamonds, errcode::ZENRO_PROTISNOTLEGAL);
    // These claims carry no day, so a cumulative tier can be claimed once for good.
    save.claimedTotal.insert(tier.id);
    grantDrop(context, tier.dropidOneself);
    return {.id = tier.id};
}

} // namespace

bool hasDailyRechargeClaim(const Context& context) {
    const std::set<int> claimed = dailyClaims(context);
    const int bought = boughtToday(context);
    return std::ranges::any_of(meskar_activity.rechargeEveryDay, [&](const DailyRechargeRow& tier) {
        // The limit is inclusive: a tier at 500 opens with exactly 500 diamonds.
        return !claimed.contains(tier.id) && tier.cashLimit <= bought;
    });
}

bool hasTotalRechargeClaim(const Context& context) {
    const std::set<int>& claimed = context.player.read<RechargeRewardSave>().claimedTotal;
    const int bought = context.player.profile().rechargedDiamonds;
    return std::ranges::any_of(meskar_activity.rechargeIntegral, [&](const TotalRechargeRow& tier) {
        return !claimed.contains(tier.id) && tier.cashLimit <= bought;
    });
}

void addRechargeRewardRules(Rules& rules) {
    rules.on(dailyInfo);
    rules.on(claimDaily);
    rules.on(totalInfo);
    rules.on(claimTotal);
}

} // namespace server
