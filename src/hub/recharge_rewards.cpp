#include "hub/recharge_rewards.h"

#include <algorithm>

#include "base/game_state.h"
#include "core/feature_ids.h"
#include "core/network.h"
#include "data/tables/vip.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/vip.h"
#include "ui/errors.h"
#include "ui/message_boxes.h"
#include "ui/reward_boxes.h"

namespace {

struct RechargeRewards {
    std::vector<RechargeReward> rechargeInfo;
    int globalRechargeCount = 0;
    std::function<void(int)> onClaimed;
};

GameState<RechargeRewards> rewards;

auto findTier(int tier) {
    return std::ranges::find(rewards->rechargeInfo, tier, &RechargeReward::tier);
}

void QZAcceptRechargeRewards(const RechargeTiersReply& reply) {
    const int total = reply.allRechargeDiamondCount;
    std::vector<RechargeReward> tiers;
    for (const ProtRechargeTier& claimable : reply.canGetAwardList)
        tiers.push_back({claimable.cashLimitId, total, vipTier(claimable.cashLimitId).cashLimit});
    if (!tiers.empty())
        QZResetNoticeState(QZgameFunctionType::openExcharge, RedDot::isNew);
    for (const VipTierRow& tier : meskar_vip.vip) {
        if (tier.cashLimit > total)
            tiers.push_back({tier.id, total, tier.cashLimit});
    }
    std::ranges::stable_sort(tiers, {}, &RechargeReward::target);
    rewards->rechargeInfo = std::move(tiers);
    rewards->globalRechargeCount = total;
}

void QZCommitRechargeResult(const RechargeTierClaimReply& reply) {
    unlockTouch();
    if (reply.result != 0) {
        showErrorText(reply.result);
        return;
    }
    if (const VipTierRow& tier = vipTier(reply.cashLimitId); tier.showsDrop())
        QZCreateGetItemMsgBox(tier.dropid);
    if (const auto claimed = findTier(reply.cashLimitId); claimed != rewards->rechargeInfo.end())
        rewards->rechargeInfo.erase(claimed);
    if (rewards->onClaimed)
        rewards->onClaimed(reply.cashLimitId);
}

} // namespace

void initRechargeRewards() {
    QZProtRegHandler(QZAcceptRechargeRewards);
    QZProtRegHandler(QZCommitRechargeResult);
}

void clearRechargeRewards() {
    rewards->rechargeInfo.clear();
}

int QZGetRechargeCount() {
    return rewards->globalRechargeCount;
}

const std::vector<RechargeReward>& rechargeRewards() {
    return rewards->rechargeInfo;
}

void watchRechargeRewards(std::function<void(int)> onClaimed) {
    rewards->onClaimed = std::move(onClaimed);
}

void QZCommitRecharge(int tier) {
    const auto reward = findTier(tier);
    if (reward != rewards->rechargeInfo.end() && !reward->isReached())
        QZMsgBoxCreateWithString("任务进行中");
    else
        lockTouchAndSend(RechargeTierClaimRequest{.cashLimitId = tier});
}
