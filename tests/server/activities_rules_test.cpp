/*
 * Drives the swept activities, the wealth tree and the liveness tasks with client requests and
 * checks the replies. Each test calls play to load a starting save, then mixes ask, which sends a
 * request, with edit, which changes the player directly on the server. The steps of a test build
 * on one another, since a request may use up a try, plant the tree or open the day, so their order
 * matters. Refusals arrive either as an ErrorCodePush or in the result field of the usual reply.
 */
#include "protocol/messages/activity_instance.h"
#include "protocol/messages/activity_live.h"
#include "protocol/messages/error.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/shop.h"
#include "protocol/messages/wealth_tree.h"
#include "server/frame/clock.h"
#include "server/model/economy.h"
#include "server/test_client.h"

namespace {

using server::StartingSave;
using ActivityRules = RulesTest;

// Activity 4 is passed, and its first sweep uses up the tries; 5 is not yet passed and 1 does not
// allow sweeping, so each of the three refusals has its own error.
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
    // Moves on by a whole day, so the date changes whatever hour the test starts at.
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
    // Harvesting before the tree is bought gives the same error as harvesting a level twice or one
    // not yet reached.
    EXPECT_EQ(ask(FundHarvestRequest{.WTLevel = 30}).get<FundHarvestReply>().result, errcode::WealthTreeHarvesTime);
    EXPECT_EQ(ask(FundBuyRequest{}).get<FundBuyReply>().result, 0);
    EXPECT_EQ(ask(FundBuyRequest{}).get<FundBuyReply>().result, errcode::WTGrowState);
    const std::string levels = ask(FundStateRequest{}).get<FundStateReply>().WTList;
    // Entries read level_state. At level 30 the entry for 30 shows 1 and can be harvested; the cut
    // at 12 characters ends just before the state of level 35.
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

TEST_F(ActivityRules, BuyingAndGivingStaminaCountTowardTheirLivenessTasks) {
    play(StartingSave::Veteran);
    // The first query after play is answered differently from later ones, so it is spent here.
    ask(LivenessRequest{}); // the login's
    edit([](server::Context& context) {
        server::charge(context, server::stamina(context.player.amount(rewardsType::calibration) - 10));
    });
    EXPECT_EQ(ask(BuyStaminaRequest{}).get<BuyStaminaReply>().result, 0);
    constexpr int generated = 900001;
    EXPECT_EQ(ask(FriendAddRequest{.friendCharId = generated}).get<FriendAddReply>().errorCode, 0);
    EXPECT_EQ(ask(FriendSendStaminaRequest{.charId = generated}).get<FriendSendStaminaReply>().errorCode, 0);
    const LivenessReply liveness = ask(LivenessRequest{}).get<LivenessReply>();
    // Entries read task_count: tasks 5 and 6 were each done once, and together they give the 20
    // points below.
    EXPECT_EQ(liveness.activityList, "5_1|6_1") << "the tasks of buying and of giving stamina";
    EXPECT_EQ(liveness.totalLive, 20);
}

} // namespace
