/*
 * Sends control lines through playJourney and reads the outcome back with the getters the client
 * itself uses. Server values show at once, while platform and channel settings made after a player
 * has been chosen wait for a restart.
 */
#include <gtest/gtest.h>

#include "core/player.h"
#include "host/bridge/system.h"
#include "support/journey.h"
#include "support/test_game.h"

namespace {

// Setting a level also leaves the experience at 0, and the VIP level carries its end time with it:
// above 0 while VIP holds, 0 or less without it.
TEST(TestControls, ReachTheClientAsTheServerWouldTellIt) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server guild 12\nserver level 5\nserver vip 6");
    EXPECT_EQ(QZGetGuildId(), 12);
    EXPECT_EQ(QZGetGlobalCharLv(), 5);
    EXPECT_EQ(QZGetGlobalCharExp(), 0);
    EXPECT_EQ(QZGetCahrVipLevel(), 6);
    EXPECT_GT(QZGetHourVipEndTime(), 0);
    playJourney(game, "server guild -1\nserver vip 0");
    EXPECT_EQ(QZGetGuildId(), -1);
    EXPECT_EQ(QZGetCahrVipLevel(), 0);
    EXPECT_LE(QZGetHourVipEndTime(), 0);
}

TEST(TestControls, TheDeviceChangesWithTheNextStart) {
    TestGame game;
    playJourney(game, "platform ios\nchannel 800");
    EXPECT_TRUE(CQZJudgePlatform());
    playJourney(game, "player veteran\nplatform android\nchannel 100");
    EXPECT_TRUE(CQZJudgePlatform());
    EXPECT_EQ(CQZGetMarketCid(), 800);
    playJourney(game, "restart");
    EXPECT_FALSE(CQZJudgePlatform());
    EXPECT_EQ(CQZGetMarketCid(), 100);
}

// Guild -1 is accepted above as having no guild, so refusal starts at -2.
TEST(TestControls, RefuseWhatNoGameHas) {
    TestGame game(server::StartingSave::Veteran);
    for (const char* line : {"server level 0", "server level 1000", "server vip 8", "server diamonds -1",
                             "server guild -2", "platform windows", "open nowhere", "channel"})
        EXPECT_THROW(playJourney(game, line), std::runtime_error) << line;
}

} // namespace
