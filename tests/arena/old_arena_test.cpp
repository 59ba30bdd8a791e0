#include <gtest/gtest.h>

#include "arena/old_arena.h"
#include "arena/old_arena_screen.h"
#include "core/login_state.h"
#include "core/player.h"
#include "host/bridge/clock.h"
#include "support/journey.h"
#include "support/test_game.h"

namespace {

TEST(OldArena, ReadsHonourMagatamaAndTitlesFromItsTable) {
    TestGame game;
    EXPECT_EQ(arena_func::get_honour_by_rank(1), 0);
    EXPECT_EQ(arena_func::get_honour_by_rank(0), arena_func::get_honour_by_rank(5000));
    EXPECT_EQ(arena_func::get_magatama_by_index(1), 30);
    EXPECT_EQ(arena_func::get_magatama_by_index(99), 0);
    const std::pair<int, std::optional<int>> stages[] = {{0, std::nullopt}, {1, 1}, {49, 1}, {50, 2}, {59, 2}, {60, 3}};
    for (const auto& [level, stage] : stages)
        EXPECT_EQ(arena_func::get_arena_stage(level), stage) << level;
    EXPECT_EQ(arena_func::get_next_stage_lv(59), 60);
    EXPECT_EQ(arena_func::get_next_stage_lv(60), std::nullopt);
    EXPECT_EQ(arena_func::get_arena_title_id(1, 55), 6);
    EXPECT_EQ(arena_func::get_arena_title_id(600, 55), -1);
    EXPECT_EQ(arena_func::get_arena_title_id(1, 0), -1);
}

TEST(OldArena, CountsItsTimersFromTheRecord) {
    TestGame game;
    arena_data->info = OldArenaInfo{.honour_time = 1000, .cold_time = 1000};
    EXPECT_EQ(arena_func::get_honour_time(1100), 500);
    EXPECT_EQ(arena_func::get_honour_time(900), 700);
    EXPECT_EQ(arena_func::get_honour_time(1700), -100);
    EXPECT_EQ(arena_func::get_cold_time(1100), 200);
    EXPECT_EQ(arena_func::get_cold_time(1400), 0);
    EXPECT_EQ(arena_func::get_cold_time(900), 0);
}

TEST(OldArena, TheRepliesThatTheLadderLeavesFindTheirHandlersAndUnlockTouch) {
    TestGame game(server::StartingSave::Veteran);
    arena_data->info = OldArenaInfo{.times = 0, .honour = 100};
    game.push(LadderBuyChallengesReply{.result = 0, .left_times = 3});
    playJourney(game, "see \"购买成功\"\ntap \"确定\"");
    EXPECT_EQ(arena_data->info->times, 3);

    game.push(LadderPricesReply{.canBuy_list = {{.times = 1, .price = 20}}, .maxCanBuy = 4});
    playJourney(game, "wait 300");
    ASSERT_EQ(arena_data->buy_info.size(), 2u);
    EXPECT_EQ(arena_data->buy_info[1].times, 0);
    EXPECT_EQ(arena_data->buy_info[1].price, 0);

    game.push(LadderHonourReply{.result = 0, .honour = 100});
    playJourney(game, "see \"请等待10分钟再领取\"\ntap \"确定\"");
    game.push(LadderCompareReply{.challenge_list = {{.order = 1, .pos = 2, .staticId = 10010, .level = 9}}});
    playJourney(game, "wait 300");
    EXPECT_EQ(arena_data->enemy_team_list.size(), 1u);
}

TEST(OldArena, ATitleUpgradeWithoutTheArenasRecordStillSetsTheTitle) {
    TestGame game(server::StartingSave::Veteran);
    arena_data->info.reset();
    game.push(LadderTitleReply{.title = 7, .honour = 40, .result = 0});
    playJourney(game, "see \"升级成功\"\ntap \"确定\"");
    EXPECT_EQ(QZGetGlobalCharTitle(), 7);
    EXPECT_FALSE(arena_data->info.has_value());
}

} // namespace

namespace {

TEST(OldArenaList, KeepsOnlyRealOpponentsInTheirOrderAndTheColdTimeOfTheReply) {
    TestGame game;
    arena_func::init_list_data(LadderStateReply{
        .rank = 5,
        .challenge_times = 2,
        .clearTime = -1,
        .challenge_list = {{.charId = 7, .rank = 3}, {.charId = 0, .rank = 4}, {.charId = 9, .rank = 6}}});
    const OldArenaInfo& info = *arena_data->info;
    ASSERT_EQ(info.list.size(), 2u);
    EXPECT_EQ(info.list[0].charId, 7);
    EXPECT_EQ(info.list[1].charId, 9);
    EXPECT_EQ(info.cold_time, 0);
    EXPECT_EQ(info.times, 2);
}

TEST(OldArenaList, AChallengeWithoutTimesLeftShowsTheLimitEvenOnTheOwnEntry) {
    TestGame game(server::StartingSave::Veteran);
    arena_data->info = OldArenaInfo{.times = 0};
    arena_func::click_pk({.charId = loginGlobals->globalCharId});
    playJourney(game, "see \"今日的挑战次数已达到上限\"\ntap \"确定\"");

    arena_data->info = OldArenaInfo{.times = 3, .cold_time = CQZUtilGetServerTime()};
    arena_data->enemy_info = ProtLadderOpponent{.charId = 1};
    arena_func::click_pk({.charId = loginGlobals->globalCharId});
    EXPECT_FALSE(arena_data->enemy_info);
    arena_func::click_pk({.charId = 12345});
    playJourney(game, "see \"比武正在冷却中，花费20元宝强制发起挑战吗？\"");
    EXPECT_FALSE(arena_data->enemy_info);
}

} // namespace

namespace {

TEST(OldArenaList, AnOptionBeyondTheDiamondsOffersARechargeAndSendsNothing) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    game.push(
        LadderPricesReply{.canBuy_list = {{.times = 1, .price = 30000}, {.times = 0, .price = 0}}, .maxCanBuy = 5});
    playJourney(game,
                "see \"今日剩余最大购买次数 : \"\ntap \"购买一次\"\nsee \"元宝不足，是否需要充值\"\nnot sent 1310");
}

} // namespace
