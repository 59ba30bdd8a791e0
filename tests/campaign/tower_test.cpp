#include <gtest/gtest.h>

#include "campaign/tower/tower_battles.h"
#include "campaign/tower/tower_floors.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "campaign/tower/tower_screens.h"
#include "core/network.h"
#include "core/scenes.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/frame.h"

namespace {

TEST(Tower, PricesResetsAndReckonsIncome) {
    TestGame game;
    for (const auto& [left, price] : {std::pair{3, 200}, {1, 500}, {0, 0}, {4, 0}})
        EXPECT_EQ(towerResetPrice(left, 3), price) << left;
    EXPECT_EQ(towerResetPrice(1, 4), 0);
    EXPECT_EQ(occupationIncome(5, 25 * 60), 400);
    EXPECT_EQ(occupationIncome(5, -1), 0);
    EXPECT_EQ(occupationIncome(6, 25 * 60), 0);
    EXPECT_EQ(QZGetPveSaodangRaidsTime(), 10);
    EXPECT_EQ(TowerRulesRow{}.sweepSeconds(), 10);
}

TEST(Tower, SweepBatchesOfEitherKindCountTowardsOneSeries) {
    TestGame game(server::StartingSave::Veteran);
    const auto batch = [](int result, int floor, int batchCount) {
        return SweepStateReply{.result = result,
                               .rewardList = {{.floor = floor}},
                               .maxFloor = 50,
                               .nextFloor = 51,
                               .batchCount = batchCount};
    };
    playJourney(game, "server stall");
    const auto take = [](const SweepStateReply& reply) { QZProtGetHandler(SweepStateReply::protId)(reply); };
    take(batch(SweepStateReply::none, 6, 3));
    take(batch(SweepStateReply::ended, 7, 3));
    EXPECT_NE(QZGameGetNowSceneType(), QZSceneType::pveSaodang);
    take(batch(SweepStateReply::ended, 8, 3));
    playJourney(game, "see \"扫荡7层\"\nsee \"扫荡8层\"\nnot see \"扫荡6层\"\nsee \"第50层\"");

    take(batch(SweepStateReply::ended, 3, 0));
    playJourney(game, "see \"扫荡3层\"\nnot see \"扫荡8层\"\nserver resume");
}

TEST(Tower, ALinkLostOverTheResultQueryStillLeadsToTheResult) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 31\ntap \"点击战斗\"\ntap \"开始战斗\"\nwait 1000\nserver stall");
    ASSERT_TRUE(game.runUntil([&] { return !game.sent<TowerResultRequest>().empty(); }, 180'000));
    // The floor has opened the day's liveness, which the login after the drop pops up first.
    playJourney(game,
                "server drop\nserver resume\nscreen 701\ntap \"返回\"\nsee \"战斗胜利\"\ntap \"确认\"\nsee \"第20层\"");
}

TEST(Tower, AResultThatTheServerRefusesLeavesTheBattleForTheTower) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 31\ntap \"点击战斗\"\ntap \"开始战斗\"\nserver refuse 4242 35111");
    ASSERT_TRUE(game.runUntil([&] { return !game.sent<TowerResultRequest>().empty(); }, 180'000));
    // The refusal's own box stays over the tower, and the battle is given up as its result screen would give it up.
    playJourney(game, "see \"未知错误4242\"\ntap \"确定\"\nsent 35109\nscreen 7501\nsee \"第20层\"");
}

TEST(Tower, ShowsThePiecesThatNoButtonOpens) {
    TestGame game(server::StartingSave::Veteran);
    towerData->pveCurrentFloor = 14;
    QZCreatePveHead(QZCreateInstanceBg(QZCreateSceneNodeWithType(QZSceneType::pvePass)), 15);
    QZClickPveBox();
    playJourney(game, "see \"元宝\"\nshot first-clear-box\ntap \"确认\"\nsee \"通过条件:战斗回合小于10\"", "tower");
    EXPECT_EQ(QZGetPveStageBoxPath(15), "res/icon/chest/gold.png");
    QZStartChallengeTower();
    playJourney(game, "sent 35107 {\"floorId\": 15}\nsee \"挑战关卡出错\"");
}

} // namespace
