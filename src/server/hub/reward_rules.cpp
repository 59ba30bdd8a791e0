#include "protocol/messages/login_reward.h"
#include "protocol/messages/task.h"
#include "protocol/messages/vip.h"
#include "server/features.h"

namespace server {
namespace {

LoginRewardStateReply tellLoginReward(Context&, const LoginRewardStateRequest&) {
    return {.times = 0, .recieveTimes = 0, .flag = 0};
}

void listTasks(Context&, const TaskListRequest&) {}

VipRewardsReply listVipRewards(Context&, const VipRewardsRequest&) {
    return {};
}

RechargeTiersReply listRechargeTiers(Context& context, const RechargeTiersRequest&) {
    return {.allRechargeDiamondCount = context.player.profile().rechargedDiamonds};
}

} // namespace

void addHubRewardRules(Rules& rules) {
    rules.on(tellLoginReward);
    rules.on(listTasks);
    rules.on(listVipRewards);
    rules.on(listRechargeTiers);
}

} // namespace server
