#include "data/errcode.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/mid_autumn.h"
#include "protocol/messages/present.h"
#include "protocol/messages/treasure_box.h"
#include "server/events/treasure_box.h"
#include "server/model/generated_players.h"
#include "server/test_client.h"

namespace {

using server::Context;
using server::StartingSave;
using EventRules = RulesTest;

TEST_F(EventRules, TheTreasureBoxFeedsItsPotAndAForcedOpeningWinsIt) {
    play(StartingSave::Veteran);
    const Answer state = ask(TreasureBoxRequest{});
    EXPECT_EQ(state.get<TreasureBoxReply>().leftTimes, 1);
    EXPECT_EQ(state.get<TreasureBoxJackpotPush>().totalMoney, 12000);
    EXPECT_FALSE(state.get<TreasureBoxLogPush>().rewardLogList.empty());

    const Answer free = ask(TreasureBoxOpenRequest{.openType = 1});
    EXPECT_EQ(free.get<TreasureBoxOpenReply>().leftTimes, 0);
    EXPECT_EQ(free.get<TreasureBoxJackpotPush>().totalMoney, 12000) << "a free opening feeds nothing";

    const Answer paid = ask(TreasureBoxOpenRequest{.openType = 1});
    EXPECT_EQ(paid.get<TreasureBoxJackpotPush>().totalMoney, 12025);

    edit([](Context& context) { server::forceJackpot(context); });
    const Answer ten = ask(TreasureBoxOpenRequest{.openType = 2});
    const auto won = ten.get<TreasureBoxOpenReply>();
    EXPECT_EQ(won.flag, 1);
    EXPECT_EQ(won.totalMoney, 12275);
    EXPECT_EQ(std::ranges::count(won.rewardList, '_'), 9);
    const auto pot = ten.get<TreasureBoxJackpotPush>();
    EXPECT_EQ(pot.totalMoney, 0);
    EXPECT_EQ(pot.lastMoney, 12275);
    EXPECT_NE(ask(TreasureBoxOpenRequest{.openType = 3}).ids(), std::vector<int>{729});
}

TEST_F(EventRules, APackageIsClaimedOnceAWeekAndMakesABoxToGive) {
    play(StartingSave::Veteran);
    EXPECT_EQ(ask(PresentInfoRequest{}).get<PresentInfoReply>().totalRecharge, 600);
    const Answer claimed = ask(PresentClaimRequest{.giftId = 3});
    EXPECT_EQ(claimed.get<PresentClaimReply>().result, 0);
    EXPECT_EQ(claimed.get<PresentsAddedPush>().sendInfoList.size(), 1u);
    EXPECT_EQ(ask(PresentClaimRequest{.giftId = 3}).get<PresentClaimReply>().result, errcode::Present_hadGeted);
    EXPECT_EQ(ask(PresentClaimRequest{.giftId = 4}).get<PresentClaimReply>().result,
              errcode::Present_NotEnoughRecharge);
    EXPECT_EQ(ask(PresentInfoRequest{}).get<PresentInfoReply>().pullDownGiftId, "3");
    const auto waiting = ask(PresentsWaitingRequest{}).get<PresentsWaitingReply>().sendInfoList;
    EXPECT_EQ(waiting.size(), 22u);
    const ProtWaitingBox box = waiting.front();
    EXPECT_NE(ask(PresentSendRequest{.friendCharId = -5, .giftId = box.giftId, .delDate = box.delDate})
                  .get<PresentSendReply>()
                  .result,
              0);
    // A generated player takes a box only once a friend.
    const int other = server::generatedPlayerId(0);
    const PresentSendRequest send{.friendCharId = other, .giftId = box.giftId, .delDate = box.delDate};
    EXPECT_EQ(ask(send).get<PresentSendReply>().result, errcode::Present_NotYourFriend);
    ask(FriendAddRequest{.friendCharId = other});
    EXPECT_EQ(ask(send).get<PresentSendReply>().result, 0);
}

TEST_F(EventRules, ATryIsSoldOnlyWhileTheBossIsOut) {
    play(StartingSave::Veteran);
    int midnight = 0;
    edit([&](Context& context) { midnight = context.startOfDay(context.today + 1); });
    standIn.setClock(midnight + 10 * 3600);
    const auto boss = ask(MidAutumnBossRequest{}).get<MidAutumnBossReply>();
    EXPECT_EQ(boss.bossId, 1);
    EXPECT_EQ(boss.bossStatus, -1);
    EXPECT_EQ(boss.playTime, 5);
    EXPECT_EQ(ask(MidAutumnBuyTryMessage{}).get<MidAutumnBuyTryMessage>().result, 0);

    standIn.setClock(midnight + 11 * 3600 + 60);
    EXPECT_EQ(ask(MidAutumnBossRequest{}).get<MidAutumnBossReply>().bossStatus, 0);
    EXPECT_EQ(ask(MidAutumnBuyTryMessage{}).get<MidAutumnBuyTryMessage>().result, 1);
    EXPECT_EQ(ask(MidAutumnBossRequest{}).get<MidAutumnBossReply>().playTime, 6);
}

} // namespace
