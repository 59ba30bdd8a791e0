/*
 * Checks which activities the hub lists, the texts and looks it gives them, how it marks new ones
 * and how it replaces its own view. The functions work on shared state, such as activity_data,
 * activity_id and the stored strings, and each test sets up its own TestGame before it touches
 * them. Only the last test goes through the menu; the others call the functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/features.h"
#include "host/bridge/nodes.h"
#include "host/bridge/storage.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/activity_instance.h"
#include "server/starting_save.h"
#include "shop/activity_hub.h"
#include "support/journey.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

// A time of -1 stands for no limit, so an activity made from an id alone never ends.
ProtOpenActivity activity(int id, int start = -1, int end = -1) {
    return {.activity_id = id, .activity_start_time = start, .activity_end_time = end, .reward_flag = 0};
}

TEST(ActivityHub, KeepsTheHubsActivitiesInTheirOrderAndDropsThoseThatEnded) {
    TestGame game(StartingSave::Rookie);
    const int now = 1'000'000;
    OpenActivitiesReply reply;
    // The ids arrive out of display order. Activity 46 ends exactly at `now` and is dropped, so
    // the end time itself no longer counts as open, while 45 has ten seconds left and stays.
    reply.activity_id_list = {activity(47),
                              activity(0),
                              activity(1),
                              activity(39),
                              activity(31),
                              activity(46, now - 10, now),
                              activity(45, now - 10, now + 10)};
    std::vector<int> ids;
    for (const WonderfulActivity& row : activity_func::shownRowsOf(activity_func::hubRowsOf(reply), now))
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<int>{39, 31, 45, 47})) << "by the display sort; no id 0, no dungeon, none ended";
}

TEST(ActivityHub, TheValidityTextNamesTheDatesOfATimedActivity) {
    TestGame game(StartingSave::Rookie);
    EXPECT_EQ(activity_func::get_wonderful_time_limit(-1, -1, 31), "周期活动，VIP专用回馈");
    // A start of -1 is enough for the "always valid" text; the end of 5 is not looked at.
    EXPECT_EQ(activity_func::get_wonderful_time_limit(-1, 5, 45), "永久有效");
    // The two times are 02:00 UTC on 2 March and 00:40 UTC on 9 March 2026. In a time zone an hour
    // west of UTC the second would fall on 8 March.
    EXPECT_EQ(activity_func::get_wonderful_time_limit(1772416800, 1773016800, 45), "2026年3月2日 - 2026年3月9日")
        << "month and day without leading zeros";
    EXPECT_EQ(activity_func::get_wonderful_time_limit(1772416800, 1773016800, 31), "周期活动，VIP专用回馈")
        << "whatever its times";
}

TEST(ActivityHub, AnActivityWithoutADisplayRowHasAnEmptyOneThatSortsWithKeyOne) {
    TestGame game(StartingSave::Rookie);
    const ActivityLook known = activity_func::get_wonderful_activity_bg(39);
    EXPECT_FALSE(known.pic.empty());
    // An unknown id gives a usable look with empty texts instead of failing, and its sort key of 1
    // still gives it a place in the order.
    const ActivityLook unknown = activity_func::get_wonderful_activity_bg(777);
    EXPECT_TRUE(unknown.pic.empty());
    EXPECT_TRUE(unknown.text.empty());
    EXPECT_EQ(unknown.sort, 1);
}

TEST(ActivityHub, AMarkIsStoredAndAnOpenedActivityStaysUnmarked) {
    TestGame game(StartingSave::Rookie);
    QZWonderfulActivityNewOpenNotice(46);
    // Marking the same activity twice must leave a single entry in the list.
    QZWonderfulActivityNewOpenNotice(46);
    EXPECT_EQ(std::ranges::count(activity_data->new_open_wonderful_act, 46), 1);
    EXPECT_EQ(CQZGetDefaultString("ActivityId46"), "true");
    EXPECT_EQ(QZGetNoticeFlag(QZgameFunctionType::openActivity), RedDot::isNew);
    // Opening the activity stores "false" under its key rather than removing the key, so the store
    // still tells that it was seen.
    activity_func::wonderful_act_cancel_new_open_notice(46);
    EXPECT_EQ(CQZGetDefaultString("ActivityId46"), "false");
    EXPECT_FALSE(activity_func::isMarkedNew(46));
}

TEST(ActivityHub, AViewDrawnWhileTheSceneIsCurrentTakesItsRoot) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "tap \"活动\"\nscreen 701");
    // Both ids are copied before enter() runs, because enter() writes the new view's nodes into
    // activity_id.
    const NodeId root = activity_id->scene;
    const NodeId hub = activity_id->box;
    ASSERT_TRUE(CQZSpriteExists(hub));
    // The scene is already current, so the second call keeps the root and replaces only the box
    // under it.
    activity_func::enter();
    EXPECT_EQ(activity_id->scene, root);
    EXPECT_TRUE(CQZSpriteExists(root));
    EXPECT_FALSE(CQZSpriteExists(hub)) << "the earlier view goes";
}

} // namespace
