#include "protocol/messages/activity_instance.h"
#include "protocol/messages/activity_live.h"
#include "protocol/messages/error.h"
#include "protocol/messages/wealth_tree.h"
#include "server/frame/clock.h"
#include "server/test_client.h"

namespace {

using server::StartingSave;
using ActivityRules = RulesTest;

TEST_F(ActivityRules, OnlyAPassedBiographyIsSweptAndOnlyWhileTriesAreLeft) {
    play(StartingSave::Veteran);
    const ActivitySweepReply swept = ask(ActivitySweepRequest{.activity_id = 4}).get<ActivitySweepReply>();
    EXPECT_GT(swept.total_exp, 0);
    EXPECT_FALSE(swept.total_card.empty());
    EXPECT_EQ(ask(ActivitySweepRequest{.activity_id = 4}).get<ErrorCodePush>().result,
              errcode::activityinstance_not_lefttimes);
    EXPECT_EQ(ask(ActivitySweepRequest{.activity_id = 5}).get<ErrorCodePush>().result,
              errcode::activityinstance_not_pass);
    EXPECT_EQ(ask(ActivitySweepRequest{.activity_id = 1}).get<ErrorCodePush>().result,
              errcode::activityinstance_not_auto);
    for (const ProtActivityGroup& group : ask(ActivityDungeonsRequest{}).get<ActivityDungeonsReply>().activity_list) {
        if (group.activity_id == 4) {
            EXPECT_EQ(group.activity_ispass, 1);
            EXPECT_EQ(group.activity_sub_list.front().activity_left_times, 0);
        }
    }
    standIn.advanceClock(server::secondsPerDay);
    EXPECT_GT(ask(ActivitySweepRequest{.activity_id = 4}).get<ActivitySweepReply>().total_exp, 0) << "tries come back";
}

TEST_F(ActivityRules, TheWealthTreeIsPlantedAfterRechargingAndPaysEachLevelOnce) {
    play(StartingSave::Rookie);
    edit([](server::Context& context) { context.player.profile().level = 30; });
    EXPECT_EQ(ask(FundStateRequest{}).get<FundStateReply>().WTState, 0) << "nothing recharged yet";
    edit([](server::Context& context) {
        context.player.profile().rechargedDiamonds = 2000;
        context.player.profile().wallet[rewardsType::diamond] = 5000;
    });
    EXPECT_EQ(ask(FundStateRequest{}).get<FundStateReply>().WTState, 1);
    EXPECT_EQ(ask(FundHarvestRequest{.WTLevel = 30}).get<FundHarvestReply>().result, errcode::WealthTreeHarvesTime);
    EXPECT_EQ(ask(FundBuyRequest{}).get<FundBuyReply>().result, 0);
    EXPECT_EQ(ask(FundBuyRequest{}).get<FundBuyReply>().result, errcode::WTGrowState);
    const std::string levels = ask(FundStateRequest{}).get<FundStateReply>().WTList;
    EXPECT_EQ(levels.substr(0, 12), "25_3|30_1|35") << levels;
    EXPECT_EQ(ask(FundHarvestRequest{.WTLevel = 30}).get<FundHarvestReply>().result, 0);
    EXPECT_EQ(ask(FundHarvestRequest{.WTLevel = 30}).get<FundHarvestReply>().result, errcode::WealthTreeHarvesTime);
    EXPECT_EQ(ask(FundHarvestRequest{.WTLevel = 35}).get<FundHarvestReply>().result, errcode::WealthTreeHarvesTime);
}

TEST_F(ActivityRules, TheLoginFindsTheLivenessOpenOnlyOnceTheDayHasBegun) {
    play(StartingSave::Veteran);
    EXPECT_EQ(ask(LivenessRequest{}).get<LivenessReply>().isOpen, 0) << "the login's query, before any task";
    EXPECT_EQ(ask(LivenessRequest{}).get<LivenessReply>().isOpen, 1) << "any later one";
    EXPECT_EQ(ask(LivenessClaimRequest{.rewardId = 1}).get<ErrorCodePush>().result, errcode::activitylive_LiveNotReach);
}

} // namespace
