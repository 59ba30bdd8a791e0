#include "protocol/messages/login_reward.h"
#include "protocol/messages/vip.h"
#include "server/frame/clock.h"
#include "server/test_client.h"

namespace {

using server::StartingSave;
using RewardRules = RulesTest;

TEST_F(RewardRules, MissedDaysWaitAndTheCycleTurnsOnlyAfterItsLastClaim) {
    play(StartingSave::New);
    EXPECT_EQ(ask(LoginRewardClaimRequest{}).get<LoginRewardClaimReply>().recieveStr, "1");
    EXPECT_EQ(ask(LoginRewardClaimRequest{}).get<LoginRewardClaimReply>().result, errcode::QZLoginReward_HasReward);

    const auto nextDay = [this] {
        standIn.advanceClock(server::secondsPerDay);
        return ask(LoginRewardStateRequest{}).get<LoginRewardStateReply>();
    };
    for (int day = 2; day <= 9; ++day)
        EXPECT_EQ(nextDay().times, std::min(day, 7));
    EXPECT_EQ(ask(LoginRewardClaimRequest{}).get<LoginRewardClaimReply>().recieveStr, "2_3_4_5_6_7");

    const LoginRewardStateReply state = nextDay();
    EXPECT_EQ(std::tuple(state.times, state.recieveTimes, state.flag), std::tuple(1, 0, 1));
}

TEST_F(RewardRules, VipAwardsNeedTheCardAndRoomAndComeOnceADay) {
    play(StartingSave::Hoarder);
    const auto claim = [this](int award) {
        return ask(VipRewardClaimRequest{.awardId = award}).get<VipRewardClaimReply>().result;
    };
    EXPECT_EQ(claim(VipAwardType::week), errcode::Vip_NoAward);
    EXPECT_EQ(claim(VipAwardType::monthDraw), errcode::Vip_BagFull);
    EXPECT_EQ(claim(VipAwardType::month), 0);
    EXPECT_EQ(claim(VipAwardType::month), errcode::Vip_NoAward);
    standIn.advanceClock(server::secondsPerDay);
    EXPECT_EQ(claim(VipAwardType::month), 0);
}

} // namespace
