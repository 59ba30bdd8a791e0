/*
 * Checks the daily recharge screen as it is drawn, by searching the texts in sight, and the query
 * that normally opens it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/scenes.h"
#include "host/bridge/clock.h"
#include "host/scene/inspect.h"
#include "shop/recharge_rewards.h"
#include "shop/recharge_rewards_screen.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using host::scene::Sighting;

/// The first text in sight that reads exactly so, in the row of `near` when one is given.
std::optional<Sighting> textInSight(std::string_view text, const Sighting* near = nullptr) {
    // Rows are matched by an exactly equal y, so `near` should come from the same layout.
    for (const Sighting& seen : host::scene::sightings())
        if (seen.text == text && (!near || seen.box.y == near->box.y))
            return seen;
    return std::nullopt;
}

TEST(RechargeRewards, TheDailyTiersWriteTheirCountsShortAndCountDownToTheResetInDays) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "tap \"活动\"\nreveal \"每日充值\"\ntap \"每日充值\"\nsee \"今日累积购买60元宝奖励\"");

    // The first tier pays 20000 silver and two pills: their strips stand a goods pitch apart.
    const std::optional<Sighting> silver = textInSight("x2万");
    ASSERT_TRUE(silver) << describeScreen();
    const std::optional<Sighting> pills = textInSight("x2", &*silver);
    ASSERT_TRUE(pills) << describeScreen();
    // Compares right edges, because the two texts differ in width and their left edges would not
    // lie 120 apart.
    EXPECT_DOUBLE_EQ(pills->box.x + pills->box.width - (silver->box.x + silver->box.width), 120);
    // 20000 is written as 2万, two ten-thousands, so the full number must not appear in that row.
    EXPECT_FALSE(textInSight("20000", &*silver));

    // 183845 seconds ahead. The screen is redrawn before any frame runs, so the countdown still
    // shows the full 2 days and 03:04:05.
    RechargeEverydayNO->deleteTime = CQZUtilGetServerTime() + 2 * 86400 + 3 * 3600 + 4 * 60 + 5;
    RechargeRewardScreen::createUpdate(RechargeRewardKind::daily);
    EXPECT_TRUE(textInSight("2天03:04:05")) << describeScreen();
}

TEST(RechargeRewards, ADailyQueryWithItsOwnContinuationRunsItInPlaceOfOpeningTheScreen) {
    TestGame game(server::StartingSave::Veteran);
    int ran = 0;
    RechargeEverydayLogicFunc::sEnter([&] { ++ran; });
    game.settle();
    EXPECT_EQ(ran, 1);
    EXPECT_NE(QZGameGetNowSceneType(), QZSceneType::rechageEveryday);
    // Without a continuation the query opens the screen, and the counter staying at 1 shows that
    // the earlier continuation was not kept.
    RechargeEverydayLogicFunc::sEnter();
    game.settle();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::rechageEveryday);
}

} // namespace
