/*
 * Checks the treasure box event: the reward texts of its drops, the list of winners, the pot, and
 * what is forgotten on leaving. The tests open screen 7777 through the menus, push replies by
 * hand, and compare the texts shown with the shared treasureboxData.
 */
#include <gtest/gtest.h>

#include "core/player.h"
#include "events/present_rewards.h"
#include "events/treasure_box.h"
#include "protocol/messages/treasure_box.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

// Waits for screen 7777 at the end, so that the tests start with the event's state filled in.
void openTreasureBox(TestGame& game) {
    playJourney(game, "tap \"活动\"\nreveal \"百宝箱\"\ntap \"百宝箱\"\nscreen 7777");
}

TEST(TreasureBox, DropsReadAsTheirGoodsMerged) {
    TestGame game(StartingSave::Rookie);
    const struct {
        int dropId;
        const char* text;
    } cases[] = {{51566, "4星周瑜*1"}, {58751, "银两*20000"}, {58753, "培元丹*2"}, {1, ""}};
    for (const auto& drop : cases)
        EXPECT_EQ(QZPresentRewardDes(drop.dropId), drop.text) << drop.dropId;
}

TEST(TreasureBox, TenOpeningsPutTheirGoodsInFrontOfTheWinnersTheLastFirst) {
    TestGame game(StartingSave::Veteran);
    openTreasureBox(game);
    // Opening the screen may already bring in winners, so the growth is measured from here.
    const size_t before = treasureboxData->Reward_data.size();
    game.push(TreasureBoxOpenReply{.rewardList = "58751_58752_58753_58754_58755_58756_58761_58762_58763_1",
                                   .flag = 0,
                                   .totalMoney = 900,
                                   .leftTimes = 0});
    const auto& winners = treasureboxData->Reward_data;
    ASSERT_EQ(winners.size(), before + 10);
    // Each drop goes in at the front: the last of the reply, 1, ends up first, and the first,
    // 58751, ends up at index 9.
    EXPECT_EQ(winners.front().dropId, 1);
    EXPECT_EQ(winners[9].dropId, 58751);
    EXPECT_EQ(winners.front().charName, QZGetCharName());
    // A drop without goods reveals nothing, and still stands in the ticker.
    EXPECT_EQ(treasureboxDropId->size(), 9u);
    EXPECT_TRUE(isOnScreen("100元宝"));
    // The jackpot text depends on the reply's flag, which is 0 here.
    EXPECT_FALSE(isOnScreen("恭喜中得头彩"));
}

TEST(TreasureBox, ThePotKeepsItsLastPushAndTheCapShowsTheMultiplier) {
    TestGame game(StartingSave::Veteran);
    openTreasureBox(game);
    // With lastMoney at -1, the last winner's name is not shown.
    game.push(TreasureBoxJackpotPush{
        .totalMoney = 20000, .lastCharName = "无名", .lastMoney = -1, .isUpperLimit = 1, .probability = 5});
    EXPECT_TRUE(isOnScreen("当前机率 x5"));
    EXPECT_TRUE(isOnScreen("头彩已达上限"));
    EXPECT_FALSE(isOnScreen("无名"));
    game.push(TreasureBoxOpenReply{.rewardList = "58751", .flag = 1, .totalMoney = 20000, .leftTimes = 0});
    EXPECT_TRUE(isOnScreen("20000元宝"));
    playJourney(game, "see \"恭喜中得头彩\"\nwait 3000\nsee \"20000\"");
}

TEST(TreasureBox, LeavingForgetsThePotAndTheWinners) {
    TestGame game(StartingSave::Veteran);
    openTreasureBox(game);
    EXPECT_FALSE(treasureboxData->Reward_data.empty());
    playJourney(game, "tap \"返回\"\nscreen 701");
    // This state outlives the screen, so without the clearing the next visit would start with old
    // winners.
    EXPECT_TRUE(treasureboxData->Reward_data.empty());
    EXPECT_FALSE(treasureboxData->totalMoney);
    EXPECT_FALSE(*treasurebox_leftTimes);
}

} // namespace
