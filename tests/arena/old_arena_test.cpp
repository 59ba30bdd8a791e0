/*
 * Checks the old arena through the state it shares: arena_data holds the record, the opponent and
 * the offers, and arena_id holds the nodes of the open screen. Each test builds its own TestGame
 * first, then either calls the rule functions directly or opens the arena by script. Many tests
 * edit the record by hand, push a server reply and then look at the texts drawn, the requests sent
 * and the record left behind. Edits to the record have to come after the arena is opened, because
 * opening it loads the record from the server's reply.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "arena/arena.h"
#include "arena/compare_rows.h"
#include "arena/old_arena.h"
#include "arena/old_arena_parts.h"
#include "arena/old_arena_screen.h"
#include "battle/battle.h"
#include "core/login_state.h"
#include "core/player.h"
#include "data/errcode.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "protocol/messages/battle.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/pictures.h"

namespace {

TEST(OldArena, ReadsHonourMagatamaAndTitlesFromItsTable) {
    TestGame game;
    EXPECT_EQ(arena_func::get_honour_by_rank(1), 0) << "every band pays no honour as shipped";
    // Rank 0 and rank 5000 both fall through to the last band, so a player without a rank is paid
    // like one far down the list.
    EXPECT_EQ(arena_func::get_honour_by_rank(0), arena_func::get_honour_by_rank(5000)) << "the open last band";
    EXPECT_EQ(arena_func::get_magatama_by_index(1), 30);
    EXPECT_EQ(arena_func::get_magatama_by_index(99), 0);
    // Level 0 has no stage, 1 to 49 is stage 1, 50 to 59 is stage 2, and 60 begins stage 3. Both
    // sides of each border are listed, so a shifted comparison shows up at 49, 50, 59 or 60.
    const std::pair<int, std::optional<int>> stages[] = {{0, std::nullopt}, {1, 1}, {49, 1}, {50, 2}, {59, 2}, {60, 3}};
    for (const auto& [level, stage] : stages)
        EXPECT_EQ(arena_func::get_arena_stage(level), stage) << level;
    EXPECT_EQ(arena_func::get_next_stage_lv(59), 60);
    EXPECT_EQ(arena_func::get_next_stage_lv(60), std::nullopt);
    // The title depends on rank and level together. Level 55 lies in stage 2, where rank 1 earns
    // title 6; rank 600 earns none, and level 0 has no stage to look in, so both answer -1.
    EXPECT_EQ(arena_func::get_arena_title_id(1, 55), 6);
    EXPECT_EQ(arena_func::get_arena_title_id(600, 55), -1);
    EXPECT_EQ(arena_func::get_arena_title_id(1, 0), -1);
}

TEST(OldArena, CountsItsTimersFromTheRecord) {
    TestGame game;
    arena_data->info = OldArenaInfo{.honour_time = 1000, .cold_time = 1000};
    // The honour period is 600 long: 1000 + 600 - 1100 leaves 500. It is clamped on neither side,
    // so a start in the future gives 700 and a period that has run out goes negative, which
    // callers can use to tell that it is over.
    EXPECT_EQ(arena_func::get_honour_time(1100), 500);
    EXPECT_EQ(arena_func::get_honour_time(900), 700);
    EXPECT_EQ(arena_func::get_honour_time(1700), -100);
    // The cooldown is 300 long, so 1000 + 300 - 1100 leaves 200. Unlike the honour period it never
    // leaves its range here: an elapsed one gives 0, and so does a start in the future, where the
    // plain sum would be 400.
    EXPECT_EQ(arena_func::get_cold_time(1100), 200);
    EXPECT_EQ(arena_func::get_cold_time(1400), 0);
    EXPECT_EQ(arena_func::get_cold_time(900), 0);
}

TEST(OldArena, TheRepliesThatTheLadderLeavesFindTheirHandlersAndUnlockTouch) {
    TestGame game(server::StartingSave::Veteran);
    // The handlers write into this record, so it is filled before any reply is pushed. Times begin
    // at 0 to make the 3 of the first reply visible.
    arena_data->info = OldArenaInfo{.times = 0, .honour = 100};
    game.push(LadderBuyChallengesReply{.result = 0, .left_times = 3});
    playJourney(game, "see \"购买成功\"\ntap \"确定\"");
    EXPECT_EQ(arena_data->info->times, 3);

    game.push(LadderPricesReply{.canBuy_list = {{.times = 1, .price = 20}}, .maxCanBuy = 4});
    playJourney(game, "wait 300");
    // One offer came in but two are held: the missing second is filled with zeros, so that code
    // reading both options finds an entry. The size is asserted before element 1 is read.
    ASSERT_EQ(arena_data->buy_info.size(), 2u);
    EXPECT_EQ(arena_data->buy_info[1].times, 0);
    EXPECT_EQ(arena_data->buy_info[1].price, 0);

    // The reply succeeds with the same 100 honour the record already holds, and the player is told
    // to wait ten minutes. The tap that follows works only if touch is free again.
    game.push(LadderHonourReply{.result = 0, .honour = 100});
    playJourney(game, "see \"请等待10分钟再领取\"\ntap \"确定\"");
    game.push(LadderCompareReply{.challenge_list = {{.order = 1, .pos = 2, .staticId = 10010, .level = 9}}});
    playJourney(game, "wait 300");
    EXPECT_EQ(arena_data->enemy_team_list.size(), 1u);
}

TEST(OldArena, AChallengeReplyStartsTheBattleOrAsksForTheListAgain) {
    TestGame game(server::StartingSave::Veteran);
    // A changed list is the one refusal here that leads to a new request: confirming its box asks
    // for the list with 1300. The log of requests is cleared just before the tap, so an earlier
    // 1300 cannot satisfy the check.
    arena_pro::pk_sc(LadderChallengeReply{.result = errcode::Arena_DuelListIsCharged});
    playJourney(game, "see \"该玩家排名已经发生变化，请重新挑战\"\nserver forget\ntap \"确认\"\nsent 1300");
    arena_pro::pk_sc(LadderChallengeReply{.result = errcode::Arena_SYS_ERROR});
    playJourney(game, "see \"系统错误\"\ntap \"确定\"");
    EXPECT_FALSE(isOnScreen("该玩家排名已经发生变化，请重新挑战"));

    // The reply itself names no target, so the id kept from the tap is what the battle request
    // carries. It goes back to -1 once used, so it cannot serve a second battle.
    arena_data->pkid = 7;
    arena_pro::pk_sc(LadderChallengeReply{.result = 0});
    game.settle();
    EXPECT_EQ(arena_data->pkid, -1);
    const auto starts = game.sent<BattleStartRequest>();
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back().targetId, 7);
    EXPECT_EQ(starts.back().moduleId, static_cast<int>(BattleModule::arena));
}

TEST(OldArena, ATitleUpgradeWithoutTheArenasRecordStillSetsTheTitle) {
    TestGame game(server::StartingSave::Veteran);
    // With no record to update, the handler must skip that part, still set the player's global
    // title, and not create a record on the way.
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
    // The entry with charId 0 is an empty place and is dropped, but the places are counted before
    // that. Character 9 therefore keeps index 3 while standing second in the list, and its
    // magatama is looked up by that 3. Numbering the kept entries instead would pay it the reward
    // of place 2.
    arena_func::init_list_data(LadderStateReply{
        .rank = 5,
        .challenge_times = 2,
        .clearTime = -1,
        .challenge_list = {{.charId = 7, .rank = 3}, {.charId = 0, .rank = 4}, {.charId = 9, .rank = 6}}});
    const OldArenaInfo& info = *arena_data->info;
    ASSERT_EQ(info.list.size(), 2u);
    EXPECT_EQ(info.list[0].entry.charId, 7);
    EXPECT_EQ(info.list[1].entry.charId, 9);
    EXPECT_EQ(info.list[1].index, 3);
    EXPECT_EQ(info.list[1].magatama, arena_func::get_magatama_by_index(3));
    EXPECT_EQ(info.cold_time, -1);
    EXPECT_EQ(info.times, 2);
}

TEST(OldArenaList, EverythingOfTheHeaderStandsInsideItsStrip) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    // The boxes and pictures are read from one snapshot of the drawn scene, so all comparisons
    // below refer to the same moment.
    const std::vector<host::scene::Sighting> seen = host::scene::sightings();
    const auto rankWord =
        std::ranges::find(seen, std::string_view("newRes/uiWord/wodepaiming.png"), &host::scene::Sighting::picture);
    ASSERT_NE(rankWord, seen.end());
    // The header has no name to search by, so it is reached as the parent of the picture with the
    // rank's word.
    const NodeId header = CQZSpriteGetParent(rankWord->node);
    const auto strip = std::ranges::find(seen, header, &host::scene::Sighting::node);
    ASSERT_NE(strip, seen.end());
    const Rect outer = strip->box;
    int inside = 0;
    // Only direct children of the header are measured. The count afterwards catches parts that are
    // missing or hung on another node, which the bounds check alone would pass over.
    for (const host::scene::Sighting& part : seen) {
        if (CQZSpriteGetParent(part.node) != header)
            continue;
        ++inside;
        const Rect& box = part.box;
        EXPECT_TRUE(box.x >= outer.x && box.y >= outer.y && box.x + box.width <= outer.x + outer.width &&
                    box.y + box.height <= outer.y + outer.height)
            << part.picture << " " << wordsOf(part);
    }
    EXPECT_EQ(inside, 10) << "four words, two boxes, two figures and two buttons";

    // The cooldown counts from its left middle, at the column of the challenges' figure above it.
    const NodeId timer = arena_id->timer;
    EXPECT_EQ(CQZSpriteGetParent(timer), header);
    EXPECT_EQ(CQZGetSpriteAnchorPoint(timer), (Point{0, 0.5}));
    // Both figures in the header use this same picture. The offset of 150 from the rank's word
    // skips the rank's own figure and picks the challenges' one further right.
    const auto times = std::ranges::find_if(seen, [&](const host::scene::Sighting& part) {
        return CQZSpriteGetParent(part.node) == header && part.picture == "newRes/np/trans_0.png" &&
               part.box.x > rankWord->box.x + 150;
    });
    ASSERT_NE(times, seen.end());
    const auto clock = std::ranges::find(seen, timer, &host::scene::Sighting::node);
    ASSERT_NE(clock, seen.end());
    EXPECT_NEAR(clock->box.x, times->box.x, 1);
}

TEST(OldArenaList, AChallengeWithoutTimesLeftShowsTheLimitEvenOnTheOwnEntry) {
    TestGame game(server::StartingSave::Veteran);
    arena_data->info = OldArenaInfo{.times = 0};
    // The entry tapped is the player's own, yet the limit is shown, so the times left are tested
    // before the opponent is looked at.
    arena_func::click_pk({.entry = {.charId = loginGlobals->globalCharId}});
    playJourney(game, "see \"今日的挑战次数已达到上限\"\ntap \"确定\"");

    arena_data->info = OldArenaInfo{.times = 3, .cold_time = CQZUtilGetServerTime()};
    // An opponent left from an earlier tap must not survive a tap on the own entry, or a later
    // step could act on the wrong player.
    arena_data->enemy_info = OldArenaOpponent{.entry = {.charId = 1}};
    arena_func::click_pk({.entry = {.charId = loginGlobals->globalCharId}});
    EXPECT_FALSE(arena_data->enemy_info);
    // The cooldown began just now, so the game asks for payment first. The tapped opponent is not
    // yet stored while that question stands open.
    arena_func::click_pk({.entry = {.charId = 12345}});
    playJourney(game, "see \"比武正在冷却中，花费20元宝强制发起挑战吗？\"");
    EXPECT_FALSE(arena_data->enemy_info);
}

} // namespace

namespace {

TEST(OldArenaList, AnOptionBeyondTheDiamondsOffersARechargeAndSendsNothing) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    // The price of 30000 is more than the veteran save holds. The game compares it before sending,
    // so the recharge question appears and 1310 never goes out.
    game.push(
        LadderPricesReply{.canBuy_list = {{.times = 1, .price = 30000}, {.times = 0, .price = 0}}, .maxCanBuy = 5});
    playJourney(game,
                "see \"今日剩余最大购买次数 : \"\ntap \"购买一次\"\nsee \"元宝不足，是否需要充值\"\nnot sent 1310");
}

} // namespace

namespace {

TEST(OldArenaRecord, TellsEachKindOfBattleInItsOwnSentence) {
    TestGame game;
    // Six battles go in and five sentences come out: the one with flag 2 is left out entirely
    // rather than kept as an empty text. The first two differ only in their ranks, 5 to 5 reading
    // as unchanged and 9 to 4 as a rise to 4.
    const std::vector<std::string> texts = arena_func::init_record_data({
        {.challengeName = "甲", .result = 1, .reward = 30, .preRank = 5, .rank = 5, .flag = 0},
        {.challengeName = "乙", .result = 1, .reward = 30, .preRank = 9, .rank = 4, .flag = 0},
        {.challengeName = "丙", .result = 0, .flag = 0},
        {.challengeName = "丁", .result = 0, .flag = 1},
        {.challengeName = "戊", .result = 1, .rank = 12, .flag = 1},
        {.challengeName = "己", .result = 1, .flag = 2},
    });
    const std::vector<std::string> expected = {
        "您与甲的比武获得了胜利，\n奖励了30兵符，排名不变。", "您与乙的比武获得了胜利，\n奖励了30兵符，排名上升至4位。",
        "您与丙的比武失败了。", "丁对您的挑战失败了。", "戊对您的挑战成功了，\n您的当前排名是12位。"};
    EXPECT_EQ(texts, expected);
}

TEST(OldArenaTitles, FollowTheRankBandAndStopAtTheHighest) {
    TestGame game;
    EXPECT_EQ(arena_func::get_max_title(), 15);
    // A title of -1 means none is held, and it has no next one either. The same -1 also answers
    // for the highest title, 15, so the result alone does not tell the two apart.
    arena_data->info = OldArenaInfo{.title_id = -1};
    EXPECT_EQ(arena_func::get_current_title(), -1);
    EXPECT_EQ(arena_func::get_next_title(), -1);
    arena_data->info->title_id = 14;
    EXPECT_EQ(arena_func::get_next_title(), 15);
    arena_data->info->title_id = 15;
    EXPECT_EQ(arena_func::get_next_title(), -1);
    EXPECT_EQ(arena_func::get_title_name(0), "");
    EXPECT_EQ(arena_func::get_title_icon_path(0), "");
    EXPECT_EQ(arena_func::get_title_honour(0), std::nullopt);
    EXPECT_EQ(arena_func::get_title_attr(1), (std::vector<std::string>{"生命加成 + 0", "攻击加成 + 0"}));
    EXPECT_EQ(arena_func::get_reward_title_name(1, 1), "第1名");
    EXPECT_EQ(arena_func::get_reward_title_name(2, 5), "第2~5名");
    EXPECT_EQ(arena_func::get_reward_title_attr(1), "生命+0，攻击+0");
    EXPECT_EQ(arena_func::get_reward_title_attr(0), "");
    EXPECT_EQ(arena_func::get_reward_title_salary(15), "") << "a salary of 0 names no goods";
    EXPECT_EQ(arena_func::get_reward_title_salary(0), "");
    // The order is by groups of five, the highest group first and ascending inside each, not by id
    // as a whole.
    EXPECT_EQ(arena_func::get_arena_titles(), (std::vector<int>{11, 12, 13, 14, 15, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5}));
}

TEST(OldArenaShops, ListTheHonourRowsWithTheirTextsAndTitlesInOrder) {
    TestGame game(server::StartingSave::Veteran);
    // The rows come unsorted as far as callers may assume; sort_items orders them in place by
    // their order field, so it has to run before front() is read.
    std::vector<OldArenaShopRow> rows = arena_func::get_shop_items(ExchangeShop::Honour);
    arena_func::sort_items(rows);
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &OldArenaShopRow::order));
    EXPECT_EQ(rows.front().item_name, "银两×50000");
    EXPECT_EQ(rows.front().pay_name, "荣誉");
    EXPECT_TRUE(std::ranges::any_of(rows, [](const OldArenaShopRow& row) { return row.title > 0; }));
    EXPECT_EQ(instance_func::get_resconf_item_name(99999), "");
}

TEST(OldArenaShops, APlayerWithoutATitleIsRefusedOnEveryHonourRow) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    // Ample honour and a period that starts now rule out the other reasons to stop or reload, so
    // the missing title alone explains the refusal. It is found before anything is sent, hence no
    // 1312.
    arena_data->info->title_id = -1;
    arena_data->info->honour = 100000;
    arena_data->info->honour_time = CQZUtilGetServerTime();
    playJourney(game, "server forget\nopen arena_func::click_tab_exc_honour\nsee \"当前排名：321【\"\nnot sent 1300\n"
                      "tap \"兑换\"\nsee \"兑换失败，未达到该称号\"\nnot sent 1312");
}

TEST(OldArenaShops, AnHonourPeriodThatHasRunOutAsksForTheArenaFirst) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    // The period is 600, so a start 601 ago leaves -1 and the tab has to fetch the arena again
    // before it can show the rank.
    arena_data->info->honour_time = CQZUtilGetServerTime() - 601;
    playJourney(game, "server forget\nopen arena_func::click_tab_exc_honour\nsent 1300\nsee \"当前排名：321【\"");

    // The end of a period that the tab counts down asks again.
    arena_data->info->honour_time = CQZUtilGetServerTime() - 597;
    // A start 597 ago leaves about 3 seconds. After one second nothing may be asked yet; after
    // three more the countdown has passed zero and 1300 follows.
    playJourney(game,
                "open arena_func::click_tab_exc_honour\nserver forget\nwait 1000\nnot sent 1300\nwait 3000\nsent 1300");
}

TEST(OldArenaShops, TheHonourCountdownShowsMinutesAndSeconds) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    arena_data->info->honour_time = CQZUtilGetServerTime() - 1;
    playJourney(game, "server forget\nopen arena_func::click_tab_exc_honour\nsee \"当前排名：321【\"");
    const std::vector<host::scene::Sighting> seen = host::scene::sightings();
    // One second into 600 leaves 599, shown as 09:59. Matching only the start of the text allows
    // up to nine more seconds to pass while the screen is drawn.
    EXPECT_TRUE(std::ranges::any_of(seen, [](const auto& each) { return each.text.starts_with("09:5"); }))
        << describeScreen();
}

TEST(OldArenaShops, AnExchangeCountsTheRowAndRedrawsTheMagatamaOfTheShopShown) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"\ntap \"兵符兑换\"\nsee \"600\"");
    // Row 106 belongs to the magatama shop that is open, so the reply's count lands on magatama
    // and leaves honour at 0. The row is counted by the id in the reply, as no other mark is set
    // here.
    arena_data->exchange_dropid = 0;
    game.push(LadderExchangeReply{.result = 0, .count = 300, .id = 106});
    EXPECT_EQ(QZGetGoodsExchangeCount(106), 1);
    EXPECT_FALSE(QZGetGoodExchangeLimit(106));
    EXPECT_EQ(arena_data->info->magatama, 300);
    EXPECT_EQ(arena_data->info->honour, 0);
    playJourney(game, "see \"300\"");
}

TEST(OldArenaResult, PaysTheOpponentsRewardForAWinAndLeavesAMissingOpponentBlank) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    // The opponent is copied from the first place in the list, whose reward is 30, the same figure
    // as magatama index 1.
    arena_data->enemy_info = arena_data->info->list.front();
    arena_func::show_result(1);
    playJourney(game, "see \"30个\"\nsee \"" + arena_data->enemy_info->entry.name + "\"");
    // The word "获得" ends 20 left of the magatama's picture.
    const std::vector<host::scene::Sighting> seen = host::scene::sightings();
    const auto gain =
        std::ranges::find(seen, std::string_view("newRes/uiWord/huode.png"), &host::scene::Sighting::picture);
    const auto icon =
        std::ranges::find(seen, std::string_view("newRes/np/bingfu.png"), &host::scene::Sighting::picture);
    ASSERT_TRUE(gain != seen.end() && icon != seen.end());
    EXPECT_NEAR(icon->box.x - (gain->box.x + gain->box.width), 20, 1);
    playJourney(game, "tap \"关闭\"\nsent 1300");

    // Without an opponent the panel still opens and shows 15 for the defeat. Its comparison button
    // has nobody to ask about, so 1314 must stay unsent.
    arena_data->enemy_info.reset();
    arena_func::show_result(0);
    playJourney(game, "see \"15个\"\nserver forget\ntap \"阵容对比\"\nwait 500\nnot sent 1314");
}

TEST(OldArenaResult, TheComparisonOfTeamsHeldOpensAtOnceAndClosesBackToThePanel) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    arena_data->enemy_info = arena_data->info->list.front();
    arena_func::show_result(1);
    // A team that is already held is used as it is; with an empty list the comparison would have
    // to ask for it with 1314.
    arena_data->enemy_team_list = {
        ProtLadderCard{.order = 2, .pos = 1, .staticId = arena_data->enemy_info->entry.cardStaticId, .level = 20}};
    playJourney(game, "server forget");
    arena_func::click_compare_team();
    playJourney(game, "see \"己方\"\nnot sent 1314");
    EXPECT_FALSE(CQZSpriteIsVisible(arena_id->result_ui));
    EXPECT_EQ(arena_func::cmp_team_scroll_stop(), 1);
    // Dragging 400 to the left turns one page, and the stop reported moves from 1 to 2.
    playJourney(game, "drag 500 480 100 480\nwait 500");
    EXPECT_EQ(arena_func::cmp_team_scroll_stop(), 2);
    arena_func::click_compare_team_close();
    playJourney(game, "not see \"己方\"\nsee \"30个\"");
    EXPECT_TRUE(CQZSpriteIsVisible(arena_id->result_ui));

    const NodeId page = _uiCreateNode(CQZLayerNode(Layer::UI));
    // Heights shrink downwards: two gaps of 35 between three lines, then 25 and 10, take 105 from
    // 930 and leave 825, where the rows begin.
    EXPECT_EQ(arena_func::create_compare_team_head(page, CompareHeadSide::right, 350, 930, "敌将", 30, 4567), 825)
        << "three lines 35 apart, the divider 25 lower, the rows 10 below it";
}

} // namespace

namespace {

TEST(OldArenaList, APaidCooldownEndsTheCountdownAndTheNextTapOpensTheFormation) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    // The record is changed behind the open screen, so the list is built again to show a cooldown
    // that starts now.
    arena_data->info->cold_time = CQZUtilGetServerTime();
    arena_func::create_arena_list_ui();
    playJourney(game, "tap \"排名 : 121\"\nsee \"比武正在冷却中，花费20元宝强制发起挑战吗？\"\nserver stall\n"
                      "tap \"确认\"\nsent 1324\nnot sent 1306");
    // The stalled server leaves 1324 unanswered, so this reply is what ends the cooldown. It sets
    // cold_time to 0, which lies far enough back to leave nothing to wait for, and the next tap
    // goes straight on without the question.
    game.push(LadderClearCooldownReply{.result = 0});
    playJourney(game, "see \"清除冷却时间成功\"\ntap \"确定\"\nsee \"00:00\"\ntap \"排名 : 121\"\nscreen 200");
    EXPECT_EQ(arena_data->info->cold_time, 0);
}

} // namespace

namespace {

TEST(OldArenaList, ItsTabsReloadAndLogAskTheServerAndItsDestructorForgetsTheScreen) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"\nserver forget");
    // The view type follows the tab, even when the tab is changed by a direct call instead of a
    // tap.
    arena_func::click_tab_exc_magatama();
    EXPECT_EQ(arena_data->scene_type, OldArenaView::magatama);
    arena_func::click_tab_duel();
    EXPECT_EQ(arena_data->scene_type, OldArenaView::list);
    arena_func::reload_list_ui();
    playJourney(game, "sent 1300\nsee \"排名 : 71\"");
    arena_func::click_tab_record();
    playJourney(game, "sent 1322\nwait 500");
    EXPECT_EQ(arena_data->scene_type, OldArenaView::record);

    // Deleting the scene node must run the cleanup that resets the shared state. A box handle left
    // behind would point to a node that is gone.
    QZRenderDeleteSpriteOnId(arena_id->scene);
    EXPECT_EQ(arena_data->scene_type, OldArenaView::none);
    EXPECT_FALSE(arena_id->box);
}

} // namespace

namespace {

TEST(OldArenaList, ASecondBuyBoxTakesThePlaceOfTheFirstAndItsCloseLeavesNoBoxBehind) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open arena_func::QZEnterArena\nsee \"排名 : 71\"");
    const LadderPricesReply prices{.canBuy_list = {{.times = 1, .price = 10}, {.times = 30, .price = 600}},
                                   .maxCanBuy = 30};
    // The same prices arrive twice, as after a double tap. The second box must remove the first,
    // or one close would leave a child in the popup layer and the count would be 1.
    game.push(prices);
    game.push(prices);
    playJourney(game, "see \"今日剩余最大购买次数 : \"\ntap \"关闭\"");
    EXPECT_EQ(CQZGetPopLayerChildCount(), 0);
}

} // namespace
