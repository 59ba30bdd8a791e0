/*
 * Checks the chip collection, the wealth tree, the liveness rewards and the points shop inside a
 * running test game. Each test builds its own TestGame from a starting save, then calls the
 * activity's functions, pushes server replies or plays a journey of taps. The results are read
 * back from shared state such as collection_data, bank_state and activityRewardLogicNo, or from
 * what stands on the screen. The steps of a test build on each other, so moving a call changes
 * what the later checks see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "activities/chip_collection.h"
#include "activities/liveness.h"
#include "activities/points_shop.h"
#include "activities/wealth_tree.h"
#include "base/format.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/points_shop.h"
#include "server/starting_save.h"
#include "shop/activity_hub.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

// Collection 1 has the chips 2601 to 2606, collection 2 those from 2607 to 2610.
TEST(ChipCollection, ANewKindIsCreditedOnceAndAFullSetMayBeClaimed) {
    TestGame game(StartingSave::Rookie);
    CollectionData& data = *collection_data;
    data.gCollectionStatus.clear();
    data.collectionItemData.clear();
    // Collection 1 is entered with its claimed flag known to be false. Collection 2 gets no such
    // entry, which is why it does not become claimable further down.
    data.gCollectionStatus[1].isChecked = false;
    // Records are parted by | and read as id_count. The two records of 2601 add up to 1 + 2 = 3
    // chips but to one new kind; 2602 is the second.
    addCollectionChips("2601_1|2601_2|2602_1");
    EXPECT_EQ(data.gCollectionStatus[1].newChipCount, 2) << "a second 2601 is no new kind";
    EXPECT_EQ(data.collectionItemData[2601], 3);
    EXPECT_EQ(data.gCollectionStatus[1].isCheckAble, false);
    // These four kinds complete the six of collection 1, and only with the last of them does
    // isCheckAble turn true.
    addCollectionChips("2603_1|2604_1|2605_1|2606_1");
    EXPECT_EQ(data.gCollectionStatus[1].isCheckAble, true);
    EXPECT_EQ(data.gCollectionStatus[2].isCheckAble, false) << "its claimed flag never came";
    // Five are taken where one is owned, so the count stops at 0 instead of -4. The kinds owned
    // drop from six to five, while the static count stays at six, the size of the set.
    removeCollectionChips("2606_5");
    EXPECT_EQ(data.collectionItemData[2606], 0) << "never below 0";
    EXPECT_EQ(data.gCollectionStatus[1].isCheckAble, true) << "a removal changes no flag";
    EXPECT_EQ(QZCollectionGetItemsCount(1), 5);
    EXPECT_EQ(QZCollectionGetStaticChipCount(1), 6);
    EXPECT_EQ(QZCollectionGetStaticChipCount(99), 0);
    markCollectionClaimed(1);
    EXPECT_EQ(data.gCollectionStatus[1].isCheckAble, false);
    EXPECT_EQ(data.gCollectionStatus[1].newChipCount, 0);
}

TEST(ChipCollection, ACountStaysBetweenNoughtAndTheLargestNumber) {
    TestGame game(StartingSave::Rookie);
    CollectionData& data = *collection_data;
    // The second record would carry the sum past the largest int, so it is held at INT_MAX.
    addCollectionChips("2607_2147483647|2607_2147483647");
    EXPECT_EQ(data.collectionItemData[2607], INT_MAX);
    // Removing a negative count must not add chips, and INT_MIN has no positive counterpart in an
    // int, so it cannot simply be negated. The count stays as it was.
    removeCollectionChips("2607_-2147483648");
    EXPECT_EQ(data.collectionItemData[2607], INT_MAX);
    // The first record already empties the count; the second finds 0 and leaves it there.
    removeCollectionChips("2607_2147483647|2607_2147483647");
    EXPECT_EQ(data.collectionItemData[2607], 0);
}

TEST(ChipCollection, WhileTheCollectionIsNotRunningEveryStatusIsNought) {
    TestGame game(StartingSave::Rookie);
    // With -1 for both times activity 39 does not count as running, so the status is 0 although
    // collection 1 has a prize waiting.
    activity_data->activity_wonderful_data = {{.id = 39, .start_time = -1, .end_time = -1}};
    collection_data->gCollectionStatus[1] = {.isChecked = false, .isCheckAble = true};
    EXPECT_EQ(QZCollectionGetListStatus(), 0);
    activity_data->activity_wonderful_data = {{.id = 39, .start_time = 1, .end_time = 2'000'000'000}};
    // Now two collections compete: 1 has a prize, which gives -1, and 2 has three new chips. The 3
    // comes through only after the prize is gone.
    collection_data->gCollectionStatus[2] = {.newChipCount = 3};
    EXPECT_EQ(QZCollectionGetListStatus(), -1) << "a prize outranks new chips";
    collection_data->gCollectionStatus[1].isCheckAble = false;
    EXPECT_EQ(QZCollectionGetListStatus(), 3);
}

TEST(WealthTree, PlantingAtLevelThirtyExpiresLevelTwentyFive) {
    TestGame game(StartingSave::Rookie);
    // At level 33 the levels 25 and 30 stay in totalIngot but drop out of allIngot: 6400 - 6100 =
    // 300 ingots for the two together.
    bank_func::buildLevels(33);
    EXPECT_EQ(bank_state->allIngot, 6100) << "25 and 30 no longer count";
    EXPECT_EQ(bank_state->totalIngot, 6400);
    bank_func::buildLevels(30);
    // Planting at exactly 30 still earns level 30: 25 lies below and expires, 30 can be harvested
    // at once, and 35 has yet to be reached.
    bank_func::applyPlanted(30);
    EXPECT_EQ(bank_state->bank_data[0].state, RebateState::expired);
    EXPECT_EQ(bank_state->bank_data[1].state, RebateState::harvestable);
    EXPECT_EQ(bank_state->bank_data[2].state, RebateState::pending);
    EXPECT_EQ(bank_state->showLv, 30);
    EXPECT_EQ(bank_state->treeType, TreeState::harvestable);
    // With 25 expired and 30 harvested, no level is ready any more, so the tree falls back from
    // harvestable to planted while it waits for 35.
    bank_func::applyHarvested(30);
    EXPECT_EQ(bank_state->bank_data[1].state, RebateState::harvested);
    EXPECT_EQ(bank_state->showLv, 35) << "the lowest pending level comes next";
    EXPECT_EQ(bank_state->treeType, TreeState::planted);
}

TEST(WealthTree, AHarvestedTreeShowsOnePage) {
    TestGame game(StartingSave::Rookie);
    bank_func::buildLevels(80);
    // Each record is a level and its state, and 2 stands for harvested. The ten levels from 25 to
    // 70 are all harvested, and the record for 99 does not keep the tree from counting as
    // finished.
    bank_func::applyState(2, "25_2|30_3|35_2|40_2|45_2|50_2|55_2|60_2|65_2|70_2|99_1");
    EXPECT_EQ(bank_state->treeType, TreeState::allHarvested);
    EXPECT_EQ(bank_state->allPage, 1);
    bank_func::buildLevels(80);
    // At 80 no level is left to wait for, so planting ends in the same state as a full harvest.
    bank_func::applyPlanted(80);
    EXPECT_EQ(bank_state->treeType, TreeState::allHarvested) << "with every level behind, the usual choice applies";
}

TEST(WealthTree, BeforeTheTreeMayBePlantedBackAndTheDescriptionTabStillAnswer) {
    TestGame game(StartingSave::Rookie);
    const char* openTree =
        "open 8\nscreen 701\nreveal \"摇钱树\"\ntap \"摇钱树\"\nsee \"即可种植招财树获得丰厚返利\"\n";
    // Both journeys begin with the same opening steps. The first goes on to the description tab;
    // the second goes back, which must take the planting text off the screen.
    playJourney(game, std::string(openTree) + "tap \"返利说明\"\nsee \"累计返利可达\"");
    playJourney(game,
                std::string(openTree) + "tap \"返回\"\nreveal \"摇钱树\"\nnot see \"即可种植招财树获得丰厚返利\"");
}

TEST(Liveness, BoxesAndTasksFollowTheReply) {
    TestGame game(StartingSave::Rookie);
    // The arguments are the points, the claimed boxes and the tasks as id_count. Task 7 is
    // reported with 9, more than the 5 it needs, so its count is cut to 5.
    activityRewardLogicFunc::eInit(70, "1", "1_1|7_9|4_0|99_1");
    const LivenessModel& model = *activityRewardLogicNo;
    ASSERT_EQ(model.rewardList.size(), 3u);
    EXPECT_EQ(model.rewardList[0].state, LiveBoxState::claimed);
    EXPECT_EQ(model.rewardList[1].state, LiveBoxState::claimable) << "70 reaches the box of 70";
    EXPECT_EQ(model.rewardList[2].state, LiveBoxState::notReached);
    // The boxes stand at 30, 70 and 100 points, so from 70 the next one is 100 - 70 = 30 away.
    EXPECT_EQ(activityRewardLogicFunc::pointsToNextBox(), 30);
    const auto task = std::ranges::find(model.activityList, 7, &LiveTask::id);
    ASSERT_NE(task, model.activityList.end());
    EXPECT_EQ(task->nowCount, 5) << "held to the count";
    EXPECT_TRUE(task->done);
    EXPECT_FALSE(model.activityList.front().done) << "rows still to do come first";
    // From INT_MIN the distance to the first box, 30 - INT_MIN, does not fit an int, so the result
    // is held at INT_MAX.
    activityRewardLogicFunc::eInit(INT_MIN, "", "");
    EXPECT_EQ(activityRewardLogicFunc::pointsToNextBox(), INT_MAX) << "however far behind the points are";
}

TEST(Liveness, AClaimMarksTheDrawnBoxAndTheRedDotGoesWithTheLastClaimableOne) {
    TestGame game(StartingSave::Veteran);
    // With 30 points and no box claimed, the first box is the only claimable one, so the red dot
    // hangs on it alone.
    activityRewardLogicFunc::eInit(30, "", "1_1|3_1|10_1");
    EXPECT_EQ(QZGetNoticeFlag(QZgameFunctionType::openActivityReward), RedDot::isNew);
    activityRewardLogicFunc::resetState(1);
    EXPECT_EQ(activityRewardLogicNo->rewardList[0].state, LiveBoxState::claimable) << "no screen, no box to mark";
    EXPECT_EQ(QZGetNoticeFlag(QZgameFunctionType::openActivityReward), RedDot::isNew);
    // resetState works on the drawn box. Before this call it changed neither the state nor the red
    // dot; with the screen open the same call changes both.
    activityRewardFunc::enterScene();
    activityRewardLogicFunc::resetState(1);
    EXPECT_EQ(activityRewardLogicNo->rewardList[0].state, LiveBoxState::claimed);
    EXPECT_EQ(QZGetNoticeFlag(QZgameFunctionType::openActivityReward), RedDot::none);
}

TEST(Liveness, ABoxWithoutGoodsLeavesItsPlaceEmpty) {
    TestGame game(StartingSave::Veteran);
    // Gives the left edge of the first sighting with exactly this text, or nothing when the text
    // is not on the screen.
    const auto leftOf = [](std::string_view text) -> std::optional<double> {
        for (const host::scene::Sighting& seen : host::scene::sightings())
            if (seen.text == text)
                return seen.box.x;
        return std::nullopt;
    };
    activityRewardLogicFunc::eInit(0, "", "");
    activityRewardFunc::enterScene();
    ASSERT_TRUE(game.runUntil([&] { return leftOf("x50").has_value(); })) << describeScreen();
    game.step(1500);
    const std::optional<double> thirdAt = leftOf("x50");
    ASSERT_TRUE(thirdAt);
    // Without goods the second box no longer draws its x20. If the boxes closed up, x50 would move
    // left by a whole place, far more than the 0.5 allowed below.
    activityRewardLogicNo->rewardList[1].dropData.clear();
    activityRewardFunc::enterScene();
    // The screen drawn before also shows x50, so waiting for that alone would end at once; x20
    // must be gone as well.
    ASSERT_TRUE(game.runUntil([&] { return !leftOf("x20") && leftOf("x50"); })) << describeScreen();
    game.step(1500);
    const std::optional<double> nowAt = leftOf("x50");
    ASSERT_TRUE(nowAt);
    EXPECT_NEAR(*nowAt, *thirdAt, 0.5) << "the third box keeps the third place";
}

TEST(Liveness, ThePointsStillNeededWrapAt160AndKeepClearOfTheBoxHeadsAt150Apart) {
    TestGame game(StartingSave::Veteran);
    using host::scene::Sighting;
    const auto seen = [](std::string_view text) -> std::optional<Rect> {
        for (const Sighting& sighting : host::scene::sightings())
            if (sighting.text == text)
                return sighting.box;
        return std::nullopt;
    };
    // The head under a count strip: the button that holds the strip's middle.
    const auto headUnder = [](Rect strip) -> std::optional<Rect> {
        // Wider touch areas may hold the strip's middle too; the limit of 120 leaves them out.
        for (const Sighting& sighting : host::scene::sightings())
            if (sighting.takesTouches && sighting.box.width < 120 && sighting.box.contains(strip.centre()))
                return sighting.box;
        return std::nullopt;
    };
    activityRewardLogicFunc::eInit(0, "", "");
    activityRewardFunc::enterScene();
    // With no points the first box is 30 away, so this is the exact text to look for.
    const std::string need = formatText(actityRewardString(1), 30);
    ASSERT_TRUE(game.runUntil([&] { return seen("x50").has_value(); })) << describeScreen();
    game.step(1500);
    const std::optional<Rect> text = seen(need);
    ASSERT_TRUE(text) << describeScreen();
    std::vector<Rect> heads;
    // One count for each box, from left to right, so heads[0] is the head nearest to the text.
    for (const std::string_view count : {"x10000", "x20", "x50"}) {
        const std::optional<Rect> strip = seen(count);
        ASSERT_TRUE(strip) << count;
        const std::optional<Rect> head = headUnder(*strip);
        ASSERT_TRUE(head) << count << "\n" << describeScreen();
        heads.push_back(*head);
    }
    EXPECT_LE(text->width, 160);
    EXPECT_GT(text->width, 100) << "the box is 160 wide, so the text takes two lines, not three";
    EXPECT_LE(text->x + text->width, heads[0].x) << "the text ends before the first head";
    EXPECT_NEAR(heads[1].x - heads[0].x, 150, 0.5);
    EXPECT_NEAR(heads[2].x - heads[1].x, 150, 0.5);
}

TEST(Liveness, OnARootOfItsOwnItsCloseLeavesTheActivityBadgeAlone) {
    TestGame game(StartingSave::Veteran);
    // The list of activities is empty while the badge is set to reward by hand, so the badge keeps
    // that value only if closing the screen leaves it alone.
    activity_data->activity_wonderful_list = std::vector<WonderfulActivity>{};
    QZResetNoticeState(QZgameFunctionType::openActivity, RedDot::reward);
    activityRewardLogicFunc::eInit(0, "", "");
    activityRewardFunc::enterScene();
    ASSERT_TRUE(game.runUntil([] { return isOnScreen("x50"); })) << describeScreen();
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
    // The badge is read only after the reward screen has gone, since its closing is what might
    // change it.
    ASSERT_TRUE(game.runUntil([] { return !isOnScreen("x50"); })) << describeScreen();
    EXPECT_EQ(QZGetNoticeFlag(QZgameFunctionType::openActivity), RedDot::reward)
        << "only the hub's root recomputes badge 8 when it goes";
}

TEST(PointsShop, AnExchangeThatThePointsCannotPayStandsLiveAndAsksTheServer) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "tap \"活动\"\nscreen 701\ntap \"积分商城\"\nsee \"当前积分：1000\"");
    // A price within the points and one far above them give the same live button: the screen does
    // not judge whether the points suffice.
    EXPECT_FALSE(isGreyOnScreen({.name = "兑换", .near = "麒麟宝甲碎片*2"})) << "960 of 1000 points";
    EXPECT_FALSE(isGreyOnScreen({.name = "兑换", .near = "麒麟冠*1"})) << "9600 of 1000 points: the server refuses";
    // What was sent so far is forgotten first, so message 1047 can only come from this tap.
    playJourney(game, "server forget\ntap \"兑换\" near \"麒麟冠*1\"\nsent 1047");
}

TEST(PointsShop, ABuyOnTopOfACountAtItsLimitStaysThere) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "tap \"活动\"\nscreen 701\ntap \"积分商城\"\nsee \"当前积分：1000\"");
    const int id = IntegraShopNO->list.at(0).id;
    // The pushed reply replaces the whole list with a single offer, whose count is already the
    // largest int.
    game.push(PointsShopReply{.goodsList = {{.id = id, .count = INT_MAX}}, .refreshTime = 0, .integra = 1000});
    // A purchase adds to the count, and here one more would overflow, so times must stay at
    // INT_MAX.
    game.push(PointsShopBuyReply{.id = id, .integra = 1000});
    ASSERT_EQ(IntegraShopNO->list.size(), 1u);
    EXPECT_EQ(IntegraShopNO->list[0].times, INT_MAX);
}

} // namespace
