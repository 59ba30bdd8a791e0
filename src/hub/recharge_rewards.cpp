/*
 * Keeps the list of unclaimed recharge tiers and sends claims for them. Each list reply replaces
 * the whole list and the total; a claim reply shows the drop, takes the tier out and then tells
 * the listeners.
 */
#include "hub/recharge_rewards.h"

#include <algorithm>

#include "core/feature_ids.h"
#include "data/tables/vip.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/vip.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<Signal<int>> rechargeRewardClaimed;

namespace {

struct RechargeRewards {
    std::vector<RechargeReward> rechargeInfo;
    int globalRechargeCount = 0;
};

GameState<RechargeRewards> rewards;

auto findTier(int tier) {
    return std::ranges::find(rewards->rechargeInfo, tier, &RechargeReward::tier);
}

void QZAcceptRechargeRewards(const RechargeTiersReply& reply) {
    const int total = reply.allRechargeDiamondCount;
    std::vector<RechargeReward> tiers;
    for (const ProtRechargeTier& claimable : reply.canGetAwardList)
        tiers.push_back({claimable.cashLimitId, total, QZGetVipDataById(claimable.cashLimitId).cashLimit});
    // Checked while the list holds only claimable tiers; the unreached ones added below would set
    // the badge for everyone.
    if (!tiers.empty())
        QZResetNoticeState(QZgameFunctionType::openExcharge, RedDot::isNew);
    for (const VipTierRow& tier : QZGetVipData()) {
        // A tier within the total that the reply did not name is left out. With a total of 500 and
        // only the tier of 300 named, one of 100 is dropped and one of 1000 is added as not
        // reached.
        if (tier.cashLimit > total)
            tiers.push_back({tier.id, total, tier.cashLimit});
    }
    std::ranges::stable_sort(tiers, {}, &RechargeReward::target);
    rewards->rechargeInfo = std::move(tiers);
    rewards->globalRechargeCount = total;
}

void QZCommitRechargeResult(const RechargeTierClaimReply& reply) {
    if (const VipTierRow& tier = QZGetVipDataById(reply.cashLimitId); tier.showsDrop())
        QZCreateGetItemMsgBox(tier.dropid);
    // Comes before the signal, so that a listener that reads rechargeRewards() finds the tier
    // gone.
    forgetRechargeTier(reply.cashLimitId);
    rechargeRewardClaimed->emit(reply.cashLimitId);
}

} // namespace

void initRechargeRewards() {
    onReply(QZAcceptRechargeRewards, {.unlocks = false});
    onReply(QZCommitRechargeResult);
}

void clearRechargeRewards() {
    rewards->rechargeInfo.clear();
}

void forgetRechargeTier(int tier) {
    // A tier that is not in the list is ignored, so forgetting it twice does no harm.
    if (const auto found = findTier(tier); found != rewards->rechargeInfo.end())
        rewards->rechargeInfo.erase(found);
}

int QZGetRechargeCount() {
    return rewards->globalRechargeCount;
}

const std::vector<RechargeReward>& rechargeRewards() {
    return rewards->rechargeInfo;
}

void QZCommitRecharge(int tier) {
    const auto reward = findTier(tier);
    // Only a listed tier below its target is turned down here. One that is not in the list is sent
    // to the server as well.
    if (reward != rewards->rechargeInfo.end() && !reward->isReached())
        QZMsgBoxCreateWithString("任务进行中");
    else
        request(RechargeTierClaimRequest{.cashLimitId = tier});
}
