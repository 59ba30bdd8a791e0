/*
 * Holds the VIP-card rewards that wait to be claimed. The list reply replaces them all at once,
 * and a claim reply takes one out and announces its id through `vipRewardClaimed`. For display,
 * vipRewardRows adds samples for the cards that the player lacks, and QZCommitVIPTask tells these
 * from real rewards by the sign of the id alone.
 */
#include "hub/vip_rewards.h"

#include <algorithm>

#include "core/feature_ids.h"
#include "core/network.h"
#include "core/player.h"
#include "data/goods.h"
#include "data/tables/vip.h"
#include "model/menu/red_dots.h"
#include "model/player/vip_gate.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<Signal<int>> vipRewardClaimed;

namespace {

struct VipRewards {
    std::vector<ProtVipReward> vipRewardsInfo;
};

GameState<VipRewards> rewards;

bool isFreeDraw(const ProtVipReward& reward) {
    return reward.awardType == VipAwardType::weekDraw || reward.awardType == VipAwardType::monthDraw;
}

void QZAcceptVipRewards(const VipRewardsReply& reply) {
    rewards->vipRewardsInfo = reply.dropList;
    // An empty list leaves the notice as it was; it does not clear it.
    if (!reply.dropList.empty())
        QZResetNoticeState(QZgameFunctionType::openVip, RedDot::isNew);
}

void QZCommitVIPResult(const VipRewardClaimReply& reply) {
    const auto claimed = std::ranges::find(rewards->vipRewardsInfo, reply.awardId, &ProtVipReward::awardId);
    // A reply for a reward that is no longer in the list ends here, with neither a box nor a
    // signal.
    if (claimed == rewards->vipRewardsInfo.end())
        return;
    if (!isFreeDraw(*claimed))
        QZCreateGetItemMsgBox(std::vector{Goods{.type = claimed->dropType, .count = claimed->dropCount}});
    // This erases the entry that `claimed` points to, so the iterator must not be used from here
    // on. Erasing before the signal lets a subscriber read the list without the claimed reward.
    forgetVipReward(reply.awardId);
    vipRewardClaimed->emit(reply.awardId);
}

} // namespace

void initVipRewards() {
    onReply(QZAcceptVipRewards, {.unlocks = false});
    onReply(QZCommitVIPResult);
}

void clearVipRewards() {
    rewards->vipRewardsInfo.clear();
}

void forgetVipReward(int awardId) {
    std::vector<ProtVipReward>& waiting = rewards->vipRewardsInfo;
    if (const auto found = std::ranges::find(waiting, awardId, &ProtVipReward::awardId); found != waiting.end())
        waiting.erase(found);
}

std::vector<ProtVipReward> vipRewardRows() {
    // Works on a copy, so the samples never enter the stored list.
    std::vector<ProtVipReward> rows = rewards->vipRewardsInfo;
    int sampleId = 0;
    // `sampleId` is shared by reference and lowered before each use. Without either card the week
    // samples get -1 and -2 and the month samples -3 and -4; with the week card held, the month
    // samples get -1 and -2.
    const auto addSamples = [&](int card, int diamondsType, int drawType) {
        rows.push_back({--sampleId, diamondsType, rewardsType::diamond, dailyDiamonds(card)});
        rows.push_back({--sampleId, drawType, rewardsType::card, 1});
    };
    const VipCards held = QZPlayerGetCharVIPType(QZGetCahrVipLevel());
    if (!held.week)
        addSamples(VipCardBit::week, VipAwardType::week, VipAwardType::weekDraw);
    if (!held.month)
        addSamples(VipCardBit::month, VipAwardType::month, VipAwardType::monthDraw);
    return rows;
}

bool isMonthCardReward(const ProtVipReward& reward) {
    return reward.awardType == VipAwardType::month || reward.awardType == VipAwardType::monthDraw;
}

void QZCommitVIPTask(const ProtVipReward& reward) {
    if (reward.awardId < 0)
        QZMsgBoxCreateWithString(isMonthCardReward(reward) ? "非月卡vip无法领取该奖励" : "非周卡vip无法领取该奖励");
    else
        request(VipRewardClaimRequest{.awardId = reward.awardId});
}
