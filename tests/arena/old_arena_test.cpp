#include <gtest/gtest.h>

#include "arena/old_arena.h"
#include "core/player.h"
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
