/*
 * Checks the tower's prices, lookups, screens and sweep against a TestGame, which holds the client
 * and the server it talks to. Most tests change state through handlers, plain calls or the shared
 * towerData, then run a journey script whose lines tap, wait, steer the server and check what is
 * on the screen. Tests that hand in replies themselves stall the server first and resume it at the
 * end. The Chinese texts are compared as they are shown, so a changed wording fails here too.
 */
#include <gtest/gtest.h>

#include "campaign/tower/floor_rewards.h"
#include "campaign/tower/sweep.h"
#include "campaign/tower/sweep_log.h"
#include "campaign/tower/tower_bar.h"
#include "campaign/tower/tower_battles.h"
#include "campaign/tower/tower_floors.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "campaign/tower/tower_screens.h"
#include "core/network.h"
#include "core/scenes.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/frame.h"
#include "ui/pictures.h"

namespace {

TEST(Tower, PricesResetsAndReckonsIncome) {
    TestGame game;
    // The prices fit a count of resets already used, total less left: 3 - 3 = 0 used costs 200 and
    // 3 - 1 = 2 used costs 500. None left, or more left than the total, gives 0.
    for (const auto& [left, price] : {std::pair{3, 200}, {1, 500}, {0, 0}, {4, 0}})
        EXPECT_EQ(towerResetPrice(left, 3), price) << left;
    // One left of four means three are used, and there is no price for a fourth reset.
    EXPECT_EQ(towerResetPrice(1, 4), 0);
    // Income comes in whole steps of ten minutes: 25 minutes hold two, at 200 each for floor 5. A
    // negative time gives 0, and so does floor 6, which pays nothing.
    EXPECT_EQ(occupationIncome(5, 25 * 60), 400);
    EXPECT_EQ(occupationIncome(5, -1), 0);
    EXPECT_EQ(occupationIncome(6, 25 * 60), 0);
    EXPECT_EQ(QZGetPveSaodangRaidsTime(), 10);
    EXPECT_EQ(TowerRulesRow{}.sweepSeconds(), 10);
}

// A reply with the result none fills a place in the series just as an ended one does, but its
// floor is left out of the log: 6 is missing while 7 and 8 are listed.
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
    // Calls the handler registered for the reply directly, so the test decides how many batches
    // have arrived at each check.
    const auto take = [](const SweepStateReply& reply) { QZProtGetHandler(SweepStateReply::protId)(reply); };
    take(batch(SweepStateReply::none, 6, 3));
    take(batch(SweepStateReply::ended, 7, 3));
    // Two of three batches are in, so the sweep scene must not be open yet.
    EXPECT_NE(QZGameGetNowSceneType(), QZSceneType::pveSaodang);
    take(batch(SweepStateReply::ended, 8, 3));
    playJourney(game, "see \"扫荡7层\"\nsee \"扫荡8层\"\nnot see \"扫荡6层\"\nsee \"第50层\"");

    // A batch count of 0 makes the reply a whole series by itself, and its log replaces the one
    // before.
    take(batch(SweepStateReply::ended, 3, 0));
    playJourney(game, "see \"扫荡3层\"\nnot see \"扫荡8层\"\nserver resume");
}

TEST(Tower, ALinkLostOverTheResultQueryStillLeadsToTheResult) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 31\ntap 320 470\ntap \"开始战斗\"\nwait 1000\nserver stall");
    // The drop has to fall between the request for the result and its answer. The stalled server
    // holds the answer back, and the run goes on until the request is seen among those sent.
    ASSERT_TRUE(game.runUntil([&] { return !game.sent<TowerResultRequest>().empty(); }, 180'000));
    // The floor has opened the day's liveness, which the login after the drop pops up first.
    playJourney(game,
                "server drop\nserver resume\nscreen 701\ntap \"返回\"\nsee \"战斗胜利\"\ntap \"确认\"\nsee \"第20层\"");
}

TEST(Tower, AResultThatTheServerRefusesLeavesTheBattleForTheTower) {
    TestGame game(server::StartingSave::Veteran);
    // The refusal is set up before the battle ends, so that the first answer to message 35111
    // already carries the code 4242.
    playJourney(game, "open 31\ntap 320 470\ntap \"开始战斗\"\nserver refuse 4242 35111");
    ASSERT_TRUE(game.runUntil([&] { return !game.sent<TowerResultRequest>().empty(); }, 180'000));
    // The refusal's own box stays over the tower, and the battle is given up as its result screen would give it up.
    playJourney(game, "see \"未知错误4242\"\ntap \"确定\"\nsent 35109\nscreen 7501\nsee \"第20层\"");
}

TEST(Tower, ShowsThePiecesThatNoButtonOpens) {
    TestGame game(server::StartingSave::Veteran);
    // With 14 as the current floor the challenge below goes to 15, the same floor the head is
    // created for.
    towerData->pveCurrentFloor = 14;
    QZCreatePveHead(QZCreateInstanceBg(QZCreateSceneNodeWithType(QZSceneType::pvePass)), 15);
    QZClickPveBox();
    playJourney(game, "see \"元宝\"\nshot first-clear-box\ntap \"确认\"\nsee \"通过条件:战斗回合小于10\"", "tower");
    EXPECT_EQ(QZGetPveStageBoxPath(15), "res/icon/chest/gold.png");
    QZStartChallengeTower();
    playJourney(game, "sent 35107 {\"floorId\": 15}\nsee \"挑战关卡出错\"");
}

TEST(Tower, LooksUpFloorsWithTheirFallbacks) {
    TestGame game;
    EXPECT_EQ(QZGetPveStageMonsterGroup(1), 37001);
    EXPECT_TRUE(QZGetPveMonsterGroup(0).empty());
    EXPECT_EQ(QZGetMonsterHead(-5), 17634);
    EXPECT_EQ(QZGetPveDefCondition(99).des, "战斗回合小于10");
    EXPECT_EQ(QZGetPveStageDefConditionDes(15), "战斗回合小于10");
    EXPECT_EQ(QZGetPveStageDefConditionDes(14), "击杀全部敌人");
    // A floor that is not in the table answers with the row of floor 1, for its name and for its
    // boss.
    EXPECT_EQ(QZGetPveStageName(999), QZGetPveStageName(1));
    EXPECT_EQ(QZGetPveStageBossId(999), QZGetPveStageBossId(1));
    EXPECT_EQ(QZGetPveSpendTimeRewards(), 10);
    EXPECT_EQ(QZGetOccupyStageRewardsDes(5), "占领后每10分钟+200银两");
    EXPECT_EQ(QZGetOccupyStageRewardsDes(6), "占领后每10分钟+0银两");

    // Waves of six, in the order of the group's list.
    std::vector<int> monsters;
    for (const PlacedMonster& placed : QZGetPveMonsterGroup(QZGetPveStageMonsterGroup(20)))
        monsters.push_back(placed.monster);
    const std::vector<std::vector<int>> waves = QZGetPveMonsterZhenxing(20);
    // Stops the test here if the count is off, since the iterators below step six monsters into
    // the list.
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves[0], std::vector(monsters.begin(), monsters.begin() + 6));
    // The last wave takes whatever is left and need not be full.
    EXPECT_EQ(waves[1], std::vector(monsters.begin() + 6, monsters.end()));

    // The next floor is one above the current one, held at 50: 49 gives 50, and 50 stays 50.
    for (const auto& [current, next] : {std::pair{0, 1}, {18, 19}, {49, 50}, {50, 50}}) {
        towerData->pveCurrentFloor = current;
        EXPECT_EQ(QZGetNextFloor(), next) << current;
    }
}

TEST(Tower, TheBarShowsOneOfItsButtonsCountedFromOne) {
    TestGame game;
    const NodeId root = CQZLayerNode(Layer::MsgBox);
    const std::vector<NodeId> buttons = {_uiCreatePicture(root, "newRes/nb/button_pblue_0.png"),
                                         _uiCreatePicture(root, "newRes/nb/button_pred_0.png"),
                                         _uiCreatePicture(root, "newRes/nb/button_pred_0.png")};
    QZSetButTableVisible(buttons, 2);
    EXPECT_FALSE(CQZSpriteIsVisible(buttons[0]));
    EXPECT_TRUE(CQZSpriteIsVisible(buttons[1]));
    EXPECT_FALSE(CQZSpriteIsVisible(buttons[2]));
    // A second call also hides the button that the first one showed, so callers need not reset the
    // row in between.
    QZSetButTableVisible(buttons, 3);
    EXPECT_FALSE(CQZSpriteIsVisible(buttons[1]));
    EXPECT_TRUE(CQZSpriteIsVisible(buttons[2]));
}

TEST(Tower, TheFloorListShowsFirstClearsAboveTheHighestFloorAndTheFirstHolderOfEach) {
    TestGame game;
    towerData->pveMaxFloor = 12;
    // Both occupants hold floor 15. The list keeps the one that comes first, so row 2, which is 5
    // * 3 = 15, names 甲 and not 乙.
    const std::vector<FloorRow> rows =
        QZGetRewardsList({{.floor = 15, .charId = 7, .charName = "甲"}, {.floor = 15, .charId = 8, .charName = "乙"}});
    ASSERT_EQ(rows.size(), 10u);
    for (size_t index = 0; index < rows.size(); ++index) {
        const FloorRow& row = rows[index];
        EXPECT_EQ(row.stage, 5 * static_cast<int>(index + 1));
        EXPECT_EQ(row.isFirst, row.stage > 12) << row.stage;
        // Rows above floor 12 show the first-clear drop, so firstReward must be set for floors 15
        // to 50; the others show the ordinary reward.
        const int drop = row.isFirst ? *QZGetPveStage(row.stage).firstReward : QZGetPveStage(row.stage).reward;
        EXPECT_EQ(row.rewardsList.size(), QZGetDropItemsInfo(drop).size()) << row.stage;
        EXPECT_EQ(row.holder.has_value(), row.stage == 15) << row.stage;
    }
    EXPECT_EQ(rows[2].holder->charName, "甲");

    // Five goods a line, each line 145 high; 85 more for the row, and 30 for a holder.
    FloorRow seven{.rewardsList = std::vector<Goods>(7)};
    // Seven goods need two lines: 2 * 145 = 290, with the row 290 + 85 = 375, and with a holder
    // 405.
    EXPECT_EQ(QZGetRewardsListScale(seven), 290);
    EXPECT_EQ(QZGetRewardsListButHeight(seven), 375);
    seven.holder = ProtFloorOccupant{.floor = 5};
    EXPECT_EQ(QZGetRewardsListButHeight(seven), 405);
    // Exactly five goods still fit on one line: 145 + 85 = 230.
    EXPECT_EQ(QZGetRewardsListButHeight(FloorRow{.rewardsList = std::vector<Goods>(5)}), 230);
}

TEST(Tower, TheSweepLogNamesItsFloorsAndCountsItsDots) {
    TestGame game(server::StartingSave::Veteran);
    EXPECT_EQ(QZGetPveSaodangStr(4), "第4层正在扫荡中");
    EXPECT_EQ(QZGetPointStr(3), "...");
    EXPECT_EQ(QZGetPointStr(0), "");

    playJourney(game, "server stall");
    QZProtGetHandler(SweepStateReply::protId)(SweepStateReply{
        .result = SweepStateReply::running, .maxFloor = 12, .nextFloor = 8, .time = 0, .batchCount = 1});
    playJourney(game, "see \"第8层正在扫荡中\"\nsee \"终止\"\nserver resume");
}

// A sweep reported running with no floor left ends at its first step, asking for nothing; its dots still move on in
// that step, so a later sweep screen counts on from them.
TEST(Tower, ARunningSweepWithNoFloorLeftEndsAtItsFirstStep) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server stall");
    // Hands in a running sweep and takes one step, the one in which the sweep either asks for its
    // floor or ends.
    const auto open = [&game](int nextFloor) {
        QZProtGetHandler(SweepStateReply::protId)(SweepStateReply{
            .result = SweepStateReply::running, .maxFloor = 12, .nextFloor = nextFloor, .time = 0, .batchCount = 1});
        game.step();
    };
    // Forgets the requests made so far, so the check for no sweep request covers only what
    // follows.
    game.server().clearReceived();
    // Floor 13 lies above maxFloor 12, so nothing is left to sweep.
    open(13);
    EXPECT_FALSE(QZGetIsSaodanging());
    EXPECT_FALSE(isOnScreen("第13层正在扫荡中."));
    EXPECT_TRUE(game.sent<SweepFloorRequest>().empty());

    open(8);
    EXPECT_TRUE(isOnScreen("第8层正在扫荡中"));
    // If the dots began anew with each screen, this first step would show one dot.
    EXPECT_FALSE(isOnScreen("第8层正在扫荡中."));
    playJourney(game, "server resume");
}

} // namespace
