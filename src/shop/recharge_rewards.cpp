/*
 * Holds the models of the daily and the cumulative recharge reward and exchanges their messages
 * with the server. An enter reply rebuilds the tier list from the activity table, the claimed ids
 * and the total. A claim reply changes one tier in place and emits `tierClaimed`, which the open
 * screen redraws on. The callbacks sent along with the enter requests read these models, so they
 * count on the reply handlers having filled them first.
 */
#include "shop/recharge_rewards.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "data/tables/activity.h"
#include "protocol/messages/recharge_rewards.h"
#include "shop/recharge_rewards_screen.h"
#include "ui/requests.h"

GameState<RechargeRewardData> RechargeEverydayNO;
GameState<RechargeRewardData> RechargeGiftNO;

namespace {

/// QZUtilStringSplit2 of "_": "" claims none, and a trailing "_" adds nothing.
std::set<int> claimedOf(const std::string& receiveStr) {
    // Pieces that are no number are skipped and a repeated id counts once: "3_7_3" gives {3, 7}.
    std::set<int> claimed;
    for (const std::string_view piece : splitText(receiveStr, '_')) {
        if (const std::optional<int> id = parseInt(piece))
            claimed.insert(*id);
    }
    return claimed;
}

template <class Rows, class DropOf>
std::vector<RechargeTier> tiersOf(const Rows& rows, DropOf dropOf, const std::set<int>& claimed, int total) {
    std::vector<RechargeTier> tiers;
    for (const auto& row : rows) {
        // Claimed is tested first, because a claimed tier also meets its limit and would otherwise
        // show as claimable. With a total of 500 and tier 1 claimed, limits of 100 (tier 1), 500
        // and 1000 give claimed, claimable and in progress.
        const int state = claimed.contains(row.id) ? TierState::claimed
                          : row.cashLimit <= total ? TierState::claimable
                                                   : TierState::inProgress;
        tiers.push_back({.id = row.id, .count = row.cashLimit, .dropId = dropOf(row), .state = state});
    }
    sortTiers(tiers);
    return tiers;
}

void markClaimed(RechargeRewardData& data, int id) {
    // An id that is not in the list changes nothing. The sort moves the tiers, so `tier` must not
    // be used after it.
    const auto tier = std::ranges::find(data.list, id, &RechargeTier::id);
    if (tier == data.list.end())
        return;
    tier->state = TierState::claimed;
    sortTiers(data.list);
}

void rEnterEveryday(const DailyRechargeReply& reply) {
    RechargeEverydayNO->deleteTime = reply.updateTime;
    RechargeEverydayNO->totalRecharge = reply.totalRecharge;
    RechargeEverydayNO->list = dailyTiersOf(claimedOf(reply.receiveStr), reply.totalRecharge);
}

void rEnterGift(const TotalRechargeReply& reply) {
    RechargeGiftNO->totalRecharge = reply.totalRecharge;
    RechargeGiftNO->list = totalTiersOf(claimedOf(reply.receiveStr), reply.totalRecharge);
}

void rGetEverydayReward(const DailyRechargeClaimReply& reply) {
    markClaimed(*RechargeEverydayNO, reply.id);
    RechargeEverydayNO->tierClaimed.emit();
}

void rGetGiftReward(const TotalRechargeClaimReply& reply) {
    markClaimed(*RechargeGiftNO, reply.id);
    RechargeGiftNO->tierClaimed.emit();
}

} // namespace

std::vector<RechargeTier> dailyTiersOf(const std::set<int>& claimed, int total) {
    return tiersOf(
        meskar_activity.rechargeEveryDay, [](const DailyRechargeRow& row) { return row.reward; }, claimed, total);
}

std::vector<RechargeTier> totalTiersOf(const std::set<int>& claimed, int total) {
    return tiersOf(
        meskar_activity.rechargeIntegral, [](const TotalRechargeRow& row) { return row.dropidOneself; }, claimed,
        total);
}

void sortTiers(std::vector<RechargeTier>& tiers) {
    // false sorts before true, so unclaimed tiers lead: 100 (claimed), 300, 200 becomes 200, 300,
    // 100. Tiers with equal diamonds keep their table order.
    std::ranges::stable_sort(
        tiers, {}, [](const RechargeTier& tier) { return std::pair(tier.state == TierState::claimed, tier.count); });
}

void initRechargeRewardActivities() {
    onReply(rEnterEveryday);
    onReply(rEnterGift);
    onReply(rGetEverydayReward);
    onReply(rGetGiftReward);
}

void RechargeEverydayLogicFunc::sEnter(std::function<void()> callback) {
    // The screen's countdown passes its own callback, so that a refresh redraws the open screen
    // instead of building a new one.
    if (!callback)
        callback = [] { RechargeRewardScreen::enter(RechargeRewardKind::daily); };
    request<DailyRechargeReply>(DailyRechargeRequest{},
                                [sEnterCall = std::move(callback)](const DailyRechargeReply&) { sEnterCall(); });
}

void RechargeEverydayLogicFunc::sGetReward(int id) {
    request(DailyRechargeClaimRequest{.id = id});
}

void RechargeGiftLogicFunc::sEnter() {
    request<TotalRechargeReply>(TotalRechargeRequest{}, [](const TotalRechargeReply&) {
        RechargeRewardScreen::enter(RechargeRewardKind::total);
    });
}

void RechargeGiftLogicFunc::sGetReward(int id) {
    request(TotalRechargeClaimRequest{.id = id});
}
