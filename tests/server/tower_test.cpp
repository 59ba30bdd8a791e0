/*
 * Checks the tower's rules by sending a player's requests and comparing replies and holdings. A
 * floor takes three requests in order: start it, fight its monsters, ask for the result. The tests
 * put the player on a floor by writing the save on the server, and measure pay as the difference
 * between two readings of an amount. Time moves by advanceClock(), which the sweep, reset and
 * occupation tests use.
 */
#include "data/tower_formulas.h"
#include "server/campaign/tower/tower.h"
#include "server/test_client.h"

using namespace server;

namespace {

class TowerRules : public RulesTest {
protected:
    // Logs in a new veteran, then replaces the whole tower save, so its other fields go back to
    // their defaults.
    void standAt(int floor, int bestFloor) {
        play(StartingSave::Veteran);
        edit([&](Context& context) { context.player.section<TowerSave>() = {.floor = floor, .bestFloor = bestFloor}; });
    }

    // Reads the amount on the server through edit(), which also drains the socket: pushes that
    // were waiting are dropped here.
    int amount(int type) {
        int held = 0;
        edit([&](Context& context) { held = context.player.amount(type); });
        return held;
    }

    BattleOverReply fight(BattleModule module, int target) {
        return ask(BattleStartRequest{.targetId = target, .moduleId = static_cast<int>(module)}).get<BattleOverReply>();
    }

    // Expects the start to be accepted but leaves the outcome to the caller: the result is 1 for a
    // won floor and 0 for a lost one. The target is the first monster of the floor's group.
    TowerResultReply climb(int floor) {
        EXPECT_EQ(ask(TowerStartRequest{.floorId = floor}).get<TowerStartReply>().result, 0);
        fight(BattleModule::towerFloor, meskar_maze.bat.at(floor).monstergroup.front());
        return ask(TowerResultRequest{.floorId = floor}).get<TowerResultReply>();
    }
};

TEST_F(TowerRules, PaysAFloorOnceAndItsFirstClearOnlyTheFirstTime) {
    standAt(4, 4);
    // From floor 4 only floor 5 is next, so asking for 6 is refused.
    EXPECT_EQ(ask(TowerStartRequest{.floorId = 6}).get<TowerStartReply>().result, errcode::Maze_FloorError);
    const int diamondsBefore = amount(rewardsType::diamond);
    const TowerResultReply won = climb(5);
    EXPECT_EQ(won.result, 1);
    EXPECT_EQ(won.currentFloor, 5);
    const int diamondsAfter = amount(rewardsType::diamond);
    const int silverAfter = amount(rewardsType::money);
    EXPECT_GT(diamondsAfter, diamondsBefore);

    // Asking again for a result that was already given repeats the 1 but pays nothing, as the
    // unchanged silver below shows. A second fight without a new start is refused.
    EXPECT_EQ(ask(TowerResultRequest{.floorId = 5}).get<TowerResultReply>().result, 1);
    EXPECT_NE(fight(BattleModule::towerFloor, meskar_maze.bat.at(5).monstergroup.front()).result, 0);
    EXPECT_EQ(amount(rewardsType::money), silverAfter);

    // Only the current floor goes back; the best floor stays, so the second win of floor 5 pays
    // silver but no diamonds.
    edit([](Context& context) { context.player.section<TowerSave>().floor = 4; });
    climb(5);
    EXPECT_GT(amount(rewardsType::money), silverAfter);
    EXPECT_EQ(amount(rewardsType::diamond), diamondsAfter);
}

TEST_F(TowerRules, AVeteranClimbsHalfwayButNotToTheTop) {
    standAt(0, 0);
    int floor = 0;
    TowerResultReply reply;
    // Stops at the first lost floor, which is then the value of `floor`: losing floor 31 would
    // leave the player on 30. Winning all 50 would end the loop too, and fail the check for a
    // result of 0.
    do
        reply = climb(++floor);
    while (reply.result == 1 && floor < 50);
    EXPECT_GT(floor, 25);
    EXPECT_EQ(reply.result, 0);
    EXPECT_EQ(reply.currentFloor, floor - 1);
    EXPECT_TRUE(reply.rewardList.empty());
}

TEST_F(TowerRules, AWinMustMeetTheFloorsCondition) {
    // Waves of one fighter each, with 0, 5 and 10 of 10 life left.
    const Wave fallen{{.maxLife = 10, .life = 0}};
    const Wave hurt{{.maxLife = 10, .life = 5}};
    const Wave whole{{.maxLife = 10, .life = 10}};
    struct Case {
        int condition;
        BattleOutcome passing, failing;
    };
    // Each pair lies on both sides of a condition's limit. Condition 1 takes 9 rounds but not 10,
    // condition 2 two fallen but not three, and condition 3 a hurt fighter but not a fallen one.
    // Condition 4 needs three fallen enemy waves and is met here without `won` being set.
    const Case cases[] = {
        {0, {.won = true}, {}},
        {1, {.won = true, .rounds = 9}, {.won = true, .rounds = 10}},
        {2, {.won = true, .ownFallen = 2}, {.won = true, .ownFallen = 3}},
        {3, {.won = true, .after = {.own = {hurt, whole}}}, {.won = true, .after = {.own = {fallen, whole}}}},
        {4, {.after = {.enemy = {fallen, fallen, fallen, whole}}}, {.after = {.enemy = {fallen, fallen, hurt}}}},
        {5, {.won = true, .after = {.own = {hurt, whole}}}, {.won = true, .after = {.own = {hurt}}}},
    };
    for (const Case& each : cases) {
        const TowerConditionRow& condition = meskar_maze.defCondition.at(each.condition);
        EXPECT_TRUE(meetsCondition(each.passing, condition)) << condition.des;
        EXPECT_FALSE(meetsCondition(each.failing, condition)) << condition.des;
    }
}

TEST_F(TowerRules, ResetsAreFreeThenDearerThenSpent) {
    standAt(3, 3);
    edit([](Context& context) { context.player.profile().rechargedDiamonds = 10'000'000; });
    // Puts the player back on floor 3 before each request, whatever the previous reset left
    // behind.
    const auto reset = [&] {
        edit([](Context& context) { context.player.section<TowerSave>().floor = 3; });
        return ask(TowerResetRequest{});
    };
    // The first reset is free and the next three cost 200, 300 and 500 diamonds.
    for (const int price : {0, 200, 300, 500}) {
        const int before = amount(rewardsType::diamond);
        EXPECT_EQ(reset().get<TowerResetReply>().result, 0);
        EXPECT_EQ(before - amount(rewardsType::diamond), price);
    }
    // The fifth reset gets no TowerResetReply. all() is used because get() would itself fail the
    // test when the message is missing.
    EXPECT_TRUE(reset().all<TowerResetReply>().empty());
    standIn.advanceClock(86400);
    EXPECT_EQ(ask(TowerStateRequest{}).get<TowerStateReply>().freeResetCount, 1);
}

TEST_F(TowerRules, ASweepKeepsItsPaceAndEndsUnwatched) {
    // With a best floor of 50 and a current floor of 0, the sweep has 50 floors to go through.
    standAt(0, 50);
    ask(SweepStartRequest{});
    EXPECT_EQ(ask(SweepFloorRequest{}).get<SweepFloorReply>().result, SweepFloorReply::notDue);
    EXPECT_EQ(ask(TowerStartRequest{.floorId = 1}).get<TowerStartReply>().result, errcode::Maze_AlreadyInAuto);
    standIn.advanceClock(25);
    // Two floors are done within 25 seconds, which makes the third the next one.
    EXPECT_EQ(ask(SweepStateRequest{}).get<SweepStateReply>().nextFloor, 3);

    standIn.advanceClock(3600);
    size_t logged = 0;
    // The log may come in several replies, so their entries are added up: 50 in all for 50 floors.
    // Once it has been handed over, the next request finds no sweep.
    for (const SweepStateReply& batch : ask(SweepStateRequest{}).all<SweepStateReply>()) {
        EXPECT_EQ(batch.result, SweepStateReply::ended);
        logged += batch.rewardList.size();
    }
    EXPECT_EQ(logged, 50U);
    EXPECT_EQ(ask(SweepStateRequest{}).get<SweepStateReply>().result, SweepStateReply::none);
}

TEST_F(TowerRules, AFloorIsTakenFromItsHolderAndPaidUntilMidnight) {
    standAt(4, 4);
    const auto holders = ask(FloorOccupantRequest{.floorId = 5}).get<FloorOccupantReply>().captureList;
    // Stops the test here, since holders[0] is read below.
    ASSERT_EQ(holders.size(), 1U);
    const auto attack = [&](int charId) {
        return ask(OccupyStartRequest{.targetCharId = charId, .floorId = 5}).get<OccupyStartReply>().result;
    };
    EXPECT_EQ(attack(-1), OccupyStartReply::holderChanged);
    EXPECT_EQ(attack(holders[0].charId), OccupyStartReply::fight);
    EXPECT_EQ(fight(BattleModule::towerOccupation, holders[0].charId).victory, 1);
    EXPECT_EQ(fight(BattleModule::towerOccupation, holders[0].charId).result, errcode::Maze_ChallengeIsOver);
    EXPECT_EQ(attack(holders[0].charId), errcode::Maze_AlreadyCaptureFloor);

    const int before = amount(rewardsType::money);
    standIn.advanceClock(3 * 86400);
    ask(TowerStateRequest{});
    // The clock stood at noon when the floor was taken, so three days later the pay covers only
    // the 12 hours, or 43200 seconds, up to the first midnight.
    EXPECT_EQ(amount(rewardsType::money) - before, occupationIncome(5, 12 * 3600));
}

} // namespace
