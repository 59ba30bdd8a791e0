/*
 * Checks how replies about activity dungeons turn into the groups and stages that a player of a
 * given level sees. groupsOf filters and sorts a reply, and its result goes into the shared
 * activity_dungeons, from which the start time, the shown stages, the sweep check and the tries
 * left are read. Most of those functions work on that stored list, so a test has to fill it before
 * it calls them. The sweep rewards are built from a reply alone.
 */
#include <gtest/gtest.h>

#include "activities/dungeons.h"
#include "activities/timing_screen.h"
#include "data/goods.h"
#include "host/bridge/clock.h"
#include "server/starting_save.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

// By default a group has no start or end time, written as -1, has not been passed and has no
// stages, so a test names only what it is about.
ProtActivityGroup group(int id, std::vector<ProtActivityStage> stages = {}, int start = -1, int pass = 0) {
    return {.activity_id = id,
            .activity_start_time = start,
            .activity_end_time = -1,
            .activity_ispass = pass,
            .activity_sub_list = std::move(stages)};
}

// Keeps the order of the groups, so that a comparison checks the sorting as well as the choice.
std::vector<int> idsOf(const std::vector<ActivityGroup>& groups) {
    std::vector<int> ids;
    for (const ActivityGroup& listed : groups)
        ids.push_back(listed.id);
    return ids;
}

TEST(ActivityDungeons, ListsWhatTheLevelRevealsEnterableGroupsFirst) {
    TestGame game(StartingSave::Rookie);
    ActivityDungeonsReply reply;
    // Group 12 opens at level 70 and is shown from 55; 4 is entered from 30; 1 from 20; 999 has no row.
    reply.activity_list = {group(12), group(4), group(999), group(1)};
    // The reply lists 12, 4, 999 and 1. At level 60 the groups 1 and 4 can be entered and come
    // first, 12 is shown but locked and goes last, and 999 falls out.
    EXPECT_EQ(idsOf(activity_func::groupsOf(reply, 60)), (std::vector<int>{1, 4, 12})) << "12 cannot be entered";
    EXPECT_EQ(idsOf(activity_func::groupsOf(reply, 25)), (std::vector<int>{1, 4})) << "12 is hidden, 4 locked";
    const std::vector<ActivityGroup> atTwentyFive = activity_func::groupsOf(reply, 25);
    EXPECT_EQ(atTwentyFive[0].not_enough_lv, 0);
    EXPECT_EQ(atTwentyFive[1].not_enough_lv, 1);
}

TEST(ActivityDungeons, TheNextStartIsThatOfAListedGroupAhead) {
    TestGame game(StartingSave::Veteran);
    const int now = static_cast<int>(CQZUtilGetServerTime());
    ActivityDungeonsReply reply;
    // Group 1 began 5 seconds ago, so it is not ahead. Group 12 would be next after 50 seconds,
    // but it is shown only from level 55, which leaves group 4 with 300.
    reply.activity_list = {group(1, {}, now - 5), group(12, {}, now + 50), group(4, {}, now + 300)};
    activity_dungeons->activity_group_list = activity_func::groupsOf(reply, 50);
    EXPECT_EQ(QZGetNextActivityStartTime(), 300) << "12 is not listed at level 50";
    reply.activity_list = {group(1, {}, now - 5)};
    activity_dungeons->activity_group_list = activity_func::groupsOf(reply, 50);
    EXPECT_EQ(QZGetNextActivityStartTime(), -1);
}

TEST(ActivityDungeons, AProgressiveGroupRevealsItsStagesOneByOne) {
    TestGame game(StartingSave::Veteran);
    // Stores group 5 with one stage for each number of tries, with ids from 501 upwards, and gives
    // the ids shown. The group stays stored after the call, and later checks read it.
    const auto showFor = [](std::vector<int> tries, int pass) {
        std::vector<ProtActivityStage> stages;
        for (size_t index = 0; index < tries.size(); ++index)
            stages.push_back({.activity_sub_id = 501 + static_cast<int>(index), .activity_left_times = tries[index]});
        ActivityDungeonsReply reply;
        reply.activity_list = {group(5, stages, -1, pass)};
        activity_dungeons->activity_group_list = activity_func::groupsOf(reply, 60);
        activity_dungeons->select_group = 5;
        std::vector<int> shown;
        for (const ActivityStage& stage : activity_func::get_show_activitys(5))
            shown.push_back(stage.id);
        return shown;
    };
    // A stage without tries left opens the next one. Here 501 is used up and 502 is not, so the
    // list ends at 502.
    EXPECT_EQ(showFor({0, 3, 3, 3}, 0), (std::vector<int>{501, 502}));
    EXPECT_EQ(showFor({3, 3, 3, 3}, 0), (std::vector<int>{501}));
    EXPECT_EQ(showFor({0, 0, 0, 0}, 0), (std::vector<int>{501, 502, 503, 504}));
    EXPECT_EQ(showFor({3, 3, 3, 3}, 1), (std::vector<int>{501, 502, 503, 504})) << "a passed group shows all";
    // This reads the group that the last showFor stored: passed, with three tries on each stage.
    EXPECT_TRUE(activity_func::get_is_can_saodang(5));
    // Called only for what it stores, a passed group whose tries are all used up; the ids it gives
    // are not needed.
    showFor({0, 0, 0, 0}, 1);
    EXPECT_FALSE(activity_func::get_is_can_saodang(5)) << "no tries left";
    EXPECT_FALSE(activity_func::get_is_can_saodang(1)) << "not progressive";
    EXPECT_TRUE(activity_func::get_is_pass(77)) << "a group that is not listed counts as passed";
}

TEST(ActivityDungeons, AWonBattleTakesATryFromTheGroupAndTheShownStage) {
    TestGame game(StartingSave::Veteran);
    ActivityDungeonsReply reply;
    reply.activity_list = {group(1, {{101, 3}, {102, 1}})};
    activity_dungeons->activity_group_list = activity_func::groupsOf(reply, 60);
    activity_dungeons->select_group = 1;
    activity_dungeons->activity_list = activity_func::get_show_activitys(1);
    // sub_pk_times takes no arguments: the chosen group and stage tell it where to take the try.
    activity_dungeons->select_activity = 102;
    activity_func::sub_pk_times();
    EXPECT_EQ(activity_func::get_left_times(102), 0);
    EXPECT_EQ(activity_func::get_left_times(101), 3);
    // The shown stages are a list of their own beside the group's, so the try must go from both.
    EXPECT_EQ(activity_dungeons->activity_list[1].left_times, 0);
    // Clears the tries of the whole group, so 101 drops from 3 to 0 although it was never fought.
    activity_func::clear_groups_leftTimes(1);
    EXPECT_EQ(activity_func::get_left_times(101), 0);
}

TEST(ActivityDungeons, ASweepCountsTheGoodsOfEachTemplate) {
    TestGame game(StartingSave::Rookie);
    const auto rewards =
        activity_func::sweepRewardsOf({.total_exp = 50, .total_gold = 900, .total_card = "2011_x_2011_10021"});
    // Experience and gold come first, then one entry for each template in order of appearance.
    // 2011 stands twice and becomes one entry with count 2, x is no number and is skipped, and
    // 10021 is a card, which makes four.
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards[0].type, rewardsType::playerExp);
    EXPECT_EQ(rewards[1].count, 900);
    EXPECT_EQ(rewards[2].id, 2011);
    EXPECT_EQ(rewards[2].count, 2);
    EXPECT_EQ(rewards[2].type, rewardsType::item);
    EXPECT_EQ(rewards[3].type, rewardsType::card);
    EXPECT_EQ(activity_func::sweepRewardsOf({.total_exp = 1, .total_gold = 1, .total_card = ""}).size(), 2u);
}

} // namespace
