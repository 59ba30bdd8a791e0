/*
 * Checks three small services that other screens draw on: the flags for doubled rewards, the
 * stamina gift with its bun, and the popup for dropped goods. The flags and the popup queue are
 * shared state that outlives a single call, so the tests replace or empty them between cases. The
 * bun is judged by the order in which its pictures are drawn, the popup by its count of pending
 * goods and by the places computed for them.
 */
#include <gtest/gtest.h>

#include "activities/stamina_gift.h"
#include "activities/stamina_gift_screen.h"
#include "host/bridge/nodes.h"
#include "host/scene/inspect.h"
#include "model/activities/double_rewards.h"
#include "model/activities/drop_popup.h"
#include "server/starting_save.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/pictures.h"

namespace {

using server::StartingSave;

TEST(DoubleRewards, TheReplyReplacesTheFlagsAndOnlyKnownKindsDrawABadge) {
    TestGame game(StartingSave::Rookie);
    const NodeId parent = _uiCreateNode({});
    // A record is kind|value, and records are parted by an underscore, so this sets kind 5 to 1.
    QZDoubleActivityReadFlags("5|1");
    EXPECT_EQ(QZDoubleActivityGetFlag(DoubleActivityFlag::Exp), 1);
    EXPECT_EQ(QZDoubleActivityGetFlag(DoubleActivityFlag::Soul), 0);
    EXPECT_TRUE(QZDoubleActivityDrawFlag(DoubleActivityFlag::Exp, parent, {}));
    // Four records: kind 3 with 2, kind 7 with 1, one whose kind is no number, and kind 3 again
    // with 0. The last one wins for kind 3, and kind 5 is back at 0 because no record names it.
    QZDoubleActivityReadFlags("3|2_7|1_x|1_3|0");
    EXPECT_EQ(QZDoubleActivityGetFlag(DoubleActivityFlag::Exp), 0) << "replaced, not merged";
    EXPECT_EQ(QZDoubleActivityGetFlag(7), 1);
    EXPECT_FALSE(QZDoubleActivityDrawFlag(7, parent, {})) << "kind 7 has no badge";
    EXPECT_FALSE(QZDoubleActivityDrawFlag(DoubleActivityFlag::Magatama, parent, {})) << "a later record wins";
    QZDoubleActivityReadFlags("3|2");
    EXPECT_TRUE(QZDoubleActivityDrawFlag(DoubleActivityFlag::Magatama, parent, {})) << "any flag but 0 is on";
    // An empty reply also replaces the flags, so the 2 stored just before is gone.
    QZDoubleActivityReadFlags("");
    EXPECT_EQ(QZDoubleActivityGetFlag(DoubleActivityFlag::Magatama), 0);
}

TEST(StaminaGift, TheBunsHaloShowsOverTheBackgroundAndGoesWithTheBun) {
    TestGame game(StartingSave::Veteran);
    // Back to front: where each picture stands in the order of drawing, or -1.
    const auto placeOf = [](std::string_view part) {
        // Sightings come in drawing order, so a larger index lies further in front. The first
        // picture whose path contains the part counts.
        const std::vector<host::scene::Sighting> seen = host::scene::sightings();
        for (size_t index = 0; index < seen.size(); ++index)
            if (seen[index].picture.find(part) != std::string::npos)
                return static_cast<int>(index);
        return -1;
    };
    EatBunFunc::create("1");
    ASSERT_TRUE(game.runUntil([&] { return placeOf("halo_rays") >= 0; })) << describeScreen();
    game.step(1500);
    EXPECT_GT(placeOf("halo_rays"), placeOf("bunbg")) << "drawn after the background, not hidden behind it";
    EXPECT_GT(placeOf("activity/bun.png"), placeOf("halo_rays"));
    QZEatBunLogicFunc::setState("0");
    // setState changes only the state; the halo and the bun leave the screen when the elements are
    // drawn again.
    EatBunFunc::drawEle();
    game.step(100);
    EXPECT_EQ(placeOf("halo_rays"), -1);
    EXPECT_EQ(placeOf("activity/bun.png"), -1);
    EXPECT_GE(placeOf("activity/plate.png"), 0) << "the bare plate stays";
}

TEST(DropPopup, PendingGoodsAreCappedAndATableQueuesOnce) {
    TestGame game(StartingSave::Veteran);
    for (int chip = 0; chip < 12; ++chip)
        QZCollectionPushCreate(2601, 1);
    // Single pushes stop at nine, while a table may fill the queue to ten. Twelve pushes leave 9,
    // and a table of eleven leaves 10.
    EXPECT_EQ(dropPopupPendingCount(), 9u);
    QZCollectionPushInit();
    std::vector<DropPopupItem> items(11, {.itemId = 2601, .itemCount = 1});
    QZCollectionPushCreateWithItemTable(items);
    EXPECT_EQ(dropPopupPendingCount(), 10u);
    // Empties the queue, so the eight pushes that follow start from 0 and leave room for two more:
    // 8 + 2 = 10.
    QZCollectionPushInit();
    for (int chip = 0; chip < 8; ++chip)
        QZCollectionPushCreate(2601, 1);
    QZCollectionPushCreateWithItemTable(std::vector<DropPopupItem>(3, {.itemCount = 5, .itemType = 1}));
    EXPECT_EQ(dropPopupPendingCount(), 10u) << "two of the three fit under the cap of ten";
}

TEST(DropPopup, PlacesFollowTheCountOfGoods) {
    EXPECT_EQ(dropPopupPlaces(1), (std::vector<Point>{{320, 560}}));
    // Two goods stand 70 to either side of the middle, 320 - 70 = 250 and 320 + 70 = 390.
    EXPECT_EQ(dropPopupPlaces(2), (std::vector<Point>{{250, 560}, {390, 560}}));
    // The result can hold more places than there are goods, so its size must not be taken for
    // their number.
    EXPECT_EQ(dropPopupPlaces(5).size(), 9u) << "from four on, the places of three rows of three";
    EXPECT_EQ(dropPopupPlaces(5)[3], (Point{180, 640}));
    const std::vector<Point> ten = dropPopupPlaces(10);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten[3], (Point{530, 480}));
    EXPECT_EQ(ten[9], (Point{460, 800}));
}

} // namespace
