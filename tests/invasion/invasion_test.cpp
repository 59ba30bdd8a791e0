/*
 * Checks the invasion feature, in which players find, fight and share bosses and collect merit for
 * it, from the server's messages through the client's models to what the screens draw. Most tests
 * use a fixture with a veteran's game and work on shared globals such as boss_logic,
 * boss_list_logic and boss_ready_logic, either through pushed messages or by setting fields
 * directly. Changes made that way are drawn only after the matching enter or redraw function has
 * run, and settle or a script then lets the screen come to rest. The last tests cover table
 * lookups, placement, the fill of a bar and the scroll range of the ranking.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/feature_ids.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/tables/dawninvade.h"
#include "data/tables/dropdb.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "invasion/invasion_data.h"
#include "invasion/invasion_layout.h"
#include "invasion/invasion_model.h"
#include "invasion/invasion_screens.h"
#include "invasion/invasion_widgets.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/invasion.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/pictures.h"

namespace {

constexpr int openBoss = QZgameFunctionType::openBoss;

// Fills the fields that do not matter with fixed values: template 1, quality 1, level 10. A status
// of 1 is a killed boss. The damage the player has dealt travels in reward_rank, and charid is the
// player who found the boss.
ProtBoss boss(int id, int status, int endtime, int damage, int finder) {
    return {.charid = finder,
            .charname = "甲",
            .boss_groupid = id,
            .boss_grouptemplateid = 1,
            .boss_quality = 1,
            .boss_level = 10,
            .boss_hp = 100,
            .boss_endtime = endtime,
            .boss_status = status,
            .reward_rank = damage};
}

// Each test gets a fresh game from this fixture. The player's id is read from the login state at
// each call, so it belongs to the game now running.
struct InvasionGame : testing::Test {
    TestGame game{server::StartingSave::Veteran};
    int own() const { return loginGlobals->globalCharId; }
};

TEST_F(InvasionGame, TheListDropsStrangersKilledBossesAndPutsKilledOnesFirst) {
    ProtBoss unknownRow = boss(6, 0, 3000, 10, own());
    unknownRow.boss_grouptemplateid = 9;
    // Boss 2 goes because a stranger found it, it is dead and the player never hit it. Boss 4
    // stays for its 50 damage and 5 for being the player's own find. Boss 6 goes because template
    // 9 has no row. Within the killed and the living the later end time comes first: 300 before
    // 100, then 2000 before 1000.
    game.push(BossListReply{.rand_boss_list = {boss(1, 0, 1000, 0, 7), boss(2, 1, 500, 0, 7), boss(3, 0, 2000, 0, 7),
                                               boss(4, 1, 300, 50, 7), boss(5, 1, 100, 0, own()), unknownRow}});
    game.settle();
    std::vector<int> ids;
    for (const ProtBoss& row : boss_list_logic->list)
        ids.push_back(row.boss_groupid);
    EXPECT_EQ(ids, (std::vector<int>{4, 5, 3, 1}));
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::bossList);
    // The list shows two killed rows, so a reward waits.
    EXPECT_EQ(QZGetNoticeFlag(openBoss), RedDot::reward);

    // An empty reply replaces the list, so the old rows go and take the badge with them.
    game.push(BossListReply{});
    playJourney(game, "see \"尚未发现乱党踪迹\"");
    EXPECT_EQ(QZGetNoticeFlag(openBoss), RedDot::none);
}

TEST_F(InvasionGame, TheRedDotFollowsFoundSharedAndKilledBosses) {
    using namespace meskar_boss_logic_func;
    bossListNotice({}, false);
    EXPECT_EQ(QZGetNoticeFlag(openBoss), RedDot::none);
    // The second argument tells whether the player found the boss: 11 is a stranger's, 12 and 13
    // are the player's own.
    addBoss(11, false);
    EXPECT_EQ(QZGetNoticeFlag(openBoss), RedDot::isNew);
    addBoss(12, true);
    beKilled(12, 0); // the player's own find keeps its claim
    EXPECT_EQ(QZGetNoticeFlag(openBoss), RedDot::reward);
    addBoss(13, true); // a found boss keeps the 2
    EXPECT_EQ(QZGetNoticeFlag(openBoss), RedDot::reward);
    beKilled(11, 0); // a stranger's boss never hit goes; only the named entry counts, so 12 does not keep the 2
    EXPECT_EQ(QZGetNoticeFlag(openBoss), RedDot::isNew);
    beKilled(99, 0); // unknown: the list stays, and entries are left
    EXPECT_EQ(QZGetNoticeFlag(openBoss), RedDot::isNew);
}

TEST_F(InvasionGame, AnOutcomeMakesItsFirstRowTheCurrentBossAndOneWithoutRowsLeavesNone) {
    // The same boss with 30 damage. The reply's row says 40, so the check shows that the row
    // replaces what the screen held. The second row, 22, must not become current.
    boss_ready_logic->boss = boss(21, 0, 2000, 30, own());
    game.push(BossResultReply{.rank_zhanji = 3,
                              .zhanji = 5,
                              .hurt = 10,
                              .result = 0,
                              .rand_boss_list = {boss(21, 0, 1990, 40, own()), boss(22, 0, 500, 0, own())}});
    game.settle();
    ASSERT_TRUE(boss_ready_logic->boss);
    EXPECT_EQ(boss_ready_logic->boss->boss_groupid, 21);
    EXPECT_EQ(boss_ready_logic->boss->reward_rank, 40);
    game.push(BossResultReply{.rank_zhanji = -4, .zhanji = 12, .hurt = 40, .result = 0});
    game.settle();
    EXPECT_FALSE(boss_ready_logic->boss);
    EXPECT_EQ(boss_logic->myRank, -4); // stored as received until the next info reply
    EXPECT_EQ(boss_logic->battleScore, 12);
}

TEST_F(InvasionGame, TheMeritOfFightsAddsUpToTheLargestNumberAndNoFurther) {
    boss_logic->score = 100;
    // 100 + 2'147'483'600 would pass the largest 32-bit number by 53, so the sum stops there. The
    // next reply subtracts that same number and has to land on exactly 0, which shows that the
    // capped value was stored.
    game.push(BossResultReply{.zhanji = 2'147'483'600, .result = 0});
    EXPECT_EQ(boss_logic->score, 2'147'483'647);
    game.push(BossResultReply{.zhanji = -2'147'483'647, .result = 0});
    EXPECT_EQ(boss_logic->score, 0);

    // So does the merit of a killed boss's reward, taken from the list.
    game.push(BossListReply{.rand_boss_list = {boss(5, 1, 100, 0, own())}});
    game.settle();
    boss_logic->score = 100;
    // Does by hand what choosing the row would do: the reward box works on the boss kept in
    // rewardInfo.
    boss_list_logic->rewardInfo = boss_list_logic->list.at(0);
    game.server().stall(); // the reward below answers the request of the row's tap
    boss_message_func::sendGetKillReward(
        5, [](const BossRewardReply& reply) { boss_list_func::rewardBox(reply.find, reply.kill, reply.reward); });
    game.push(BossRewardReply{.find = -1, .kill = -1, .reward = 2'147'483'600, .result = 0});
    playJourney(game, "tap newRes/nb/word/queren.png");
    EXPECT_EQ(boss_logic->score, 2'147'483'647);
}

TEST_F(InvasionGame, AnAttackNeedsABossAndAReopenWithoutOneShowsTheList) {
    boss_ready_logic->boss.reset();
    // Without a current boss there is nothing to attack, so the call must end before a request
    // goes out.
    boss_message_func::sendATK(1);
    game.settle();
    EXPECT_TRUE(game.sent<BossAttackRequest>().empty());
    // A list reply in reopen mode with no boss (after a reconnect) opens the list in place of the ready screen.
    boss_message_func::sendGetBossList(1);
    game.settle();
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::bossList);
}

TEST_F(InvasionGame, ARowWhoseBossFleesWhileShownSaysSoAndNoLongerOpensTheReadyScreen) {
    // 7300 seconds are a little over two hours, enough for the listed boss's time to run out while
    // its row is showing. The short wait gives the countdown a chance to notice. The tap then
    // brings a message and leaves the player on the list.
    playJourney(game, R"(open 21
                         tap "乱党列表"
                         screen 209
                         see "剩余时间："
                         server clock +7300
                         wait 1500
                         not see "剩余时间："
                         tap "乱党已逃跑"
                         see "乱党早已逃之夭夭，再也追不上了。")");
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::bossList);
}

TEST_F(InvasionGame, ALostFightThroughAReconnectLeadsBackToTheList) {
    // The day's first campaign win finds a boss that a strong attack leaves standing.
    playJourney(game, R"(server clock +86400
                         server drop
                         tap "领取奖励"
                         tap "确认"
                         tap "确认"
                         tap "征战"
                         tap "第九章 赤壁鏖兵"
                         tap "华容道"
                         tap "简单"
                         tap "可获得 10 友情点"
                         tap "跳过"
                         tap "确认"
                         see "获得友情点"
                         tap "确认"
                         tap "强力攻击")");
    // The reconnect forgets the boss; the fight, sent again, goes on without it.
    game.server().dropAfter(BattleFighterReply::protId);
    // The long limit leaves room for the whole fight to play out. With the current boss forgotten,
    // closing the result leads to the list, screen 209, since the ready screen would have no boss
    // to show.
    playJourney(game, R"(tap "开始战斗"
                         see "再战" within 240000
                         tap "关闭"
                         screen 209)");
}

TEST_F(InvasionGame, AFoundBossWhileTheReadyScreenShowsRedrawsItForTheNewBoss) {
    // The end time lies far ahead, so neither boss can flee during the test.
    boss_ready_func::enter(boss(31, 0, 2'000'000'000, 0, own()));
    game.settle();
    game.push(BossFoundPush{.jingli = 5,
                            .jingli_updatetime = 0,
                            .boss_groupid = 32,
                            .boss_grouptemplateid = 2,
                            .boss_quality = 3,
                            .boss_level = 55,
                            .boss_hp = 10,
                            .boss_endtime = 2'000'000'000,
                            .boss_status = 0});
    // The heading is built from level, quality and template of the push. The wait lets the redraw
    // finish before the check that the old heading, made from the helper's level 10 and quality 1,
    // is gone.
    playJourney(game, "see \"LV.55  稀有董卓\"\nwait 3000");
    ASSERT_TRUE(boss_ready_logic->boss);
    EXPECT_EQ(boss_ready_logic->boss->boss_groupid, 32);
    EXPECT_FALSE(isOnScreen("LV.10  普通张角"));
}

TEST_F(InvasionGame, TheBossEffectGivesTouchBackEvenWhenClearedEarly) {
    boss_logic->meetBossFlag = true;
    // Showing the effect uses up the flag, so the same meeting is not shown twice, and blocks
    // touch while it plays.
    QZMeskazBossEffectShow();
    EXPECT_FALSE(meskar_boss_logic_func::isMeetBoss());
    EXPECT_FALSE(CQZGetLayerTouchEnabled());
    // Unlocking touch must be tied to the effect's removal and not only to the end of its
    // animation. Otherwise clearing the layer early would leave the game without input.
    CQZResetMsgTextLayer(); // gone before its sequences reach their end step
    EXPECT_TRUE(CQZGetLayerTouchEnabled());
}

TEST_F(InvasionGame, OnlyAFinderWhoLostAndHasNotSharedIsAskedToInvite) {
    constexpr std::string_view prompt = "乱党势大，是否邀请好友一同讨伐？";
    const struct {
        bool won;
        int isinvited;
        bool ownBoss;
        // The first case meets the three conditions: lost, not yet shared, own boss. Each of the
        // others breaks exactly one of them.
        bool asked;
    } cases[] = {{false, 0, true, true}, {true, 0, true, false}, {false, 1, true, false}, {false, 0, false, false}};
    for (const auto& [won, isinvited, ownBoss, asked] : cases) {
        boss_logic->isinvited = isinvited;
        boss_ready_logic->boss = boss(41, 0, 2'000'000'000, 0, ownBoss ? own() : own() + 1);
        boss_battle_result_func::InvitedBox(won);
        game.settle();
        EXPECT_EQ(isOnScreen(prompt), asked) << won << isinvited << ownBoss;
        // Closes the prompt, since one left open would still be on screen when the next case
        // expects none.
        if (asked)
            playJourney(game, "tap \"取消\"");
    }
    EXPECT_TRUE(game.sent<BossShareRequest>().empty()); // cancel invites nobody
    // The last case left a stranger's boss behind, so the asking state is set up again to show
    // that confirming does send the share request.
    boss_logic->isinvited = 0;
    boss_ready_logic->boss = boss(41, 0, 2'000'000'000, 0, own());
    boss_battle_result_func::InvitedBox(false);
    playJourney(game, "tap \"确定\"\nsent 907");
}

TEST_F(InvasionGame, TheBuyBoxCostsThePackSelectedAndStartsAtTheSmallest) {
    boss_ready_func::drawBuyBox();
    game.settle();
    EXPECT_TRUE(isOnScreen("消耗元宝：20"));
    // Index 2 is the pack of 20. At 20 ingots a piece it costs 400, against 20 for the single one
    // at index 0. The choice reaches the screen only through setBoxState.
    boss_ready_logic->vigorDataSelect = 2;
    boss_ready_func::setBoxState();
    EXPECT_TRUE(isOnScreen("消耗元宝：400"));
    EXPECT_FALSE(isOnScreen("消耗元宝：20"));
    // Opening the box again resets the choice, so a large pack picked earlier is not bought by
    // accident.
    boss_ready_func::drawBuyBox();
    EXPECT_EQ(boss_ready_logic->vigorDataSelect, size_t{0});
    EXPECT_TRUE(isOnScreen("消耗元宝：20"));
}

TEST_F(InvasionGame, APraiseCountsOnTheRowOfItsRankOnly) {
    boss_rank_func::enter();
    boss_rank_logic->ShowType = 3; // the merit top list, whose rows show their praise
    const auto leader = [](int rank, int praised) {
        return ProtInvasionRank{.charid = 500 + rank,
                                .chartemplateid = boss_data_func::getBossId(1, 1),
                                .charname = rank == 1 ? "乙" : "丙",
                                .praise_count = praised,
                                .rank = rank,
                                .value = 100 - rank};
    };
    // The rows are put into the model directly and drawn by createScroll, so no reply from the
    // server is needed.
    boss_rank_logic->topResultRankList = {{leader(1, 3), leader(2, 7)}};
    boss_rank_func::createScroll();
    game.settle();
    // The argument is a rank, not an index: rank 2 is the second row, whose praise goes from 7 to
    // 8. Rank 1 keeps its 3, and rank 9 matches no row and changes nothing.
    meskar_boss_logic_func::PraiseBack(2);
    meskar_boss_logic_func::PraiseBack(9); // a rank that the list does not hold
    EXPECT_TRUE(isOnScreen("被赞：8"));
    EXPECT_TRUE(isOnScreen("被赞：3"));
    EXPECT_FALSE(isOnScreen("被赞：7"));
}

TEST_F(InvasionGame, EachRankButtonNamesTheListItLeadsTo) {
    boss_rank_func::enter();
    const struct {
        int showType;
        // The buttons name where they lead, not what is shown. Type 3 is the top list of merit, so
        // its buttons offer damage and the player's own rank. Types 1 and 3 are merit, 2 and 4
        // damage. Types 1 and 2 show the player's surroundings, 3 and 4 the top.
        std::string_view kind, otherKind, view, otherView;
    } cases[] = {{1, "伤害排名", "功勋排名", "排行榜首", "我的排名"},
                 {2, "功勋排名", "伤害排名", "排行榜首", "我的排名"},
                 {3, "伤害排名", "功勋排名", "我的排名", "排行榜首"},
                 {4, "功勋排名", "伤害排名", "我的排名", "排行榜首"}};
    for (const auto& [showType, kind, otherKind, view, otherView] : cases) {
        SCOPED_TRACE(showType);
        boss_rank_logic->ShowType = showType;
        boss_rank_logicFunc::setButtonState();
        game.settle();
        EXPECT_TRUE(isOnScreen(kind));
        EXPECT_FALSE(isOnScreen(otherKind));
        EXPECT_TRUE(isOnScreen(view));
        EXPECT_FALSE(isOnScreen(otherView));
    }
}

TEST_F(InvasionGame, TheMainScreenShowsTheMeritRankAsTheServerGaveIt) {
    for (const int rank : {0, 317}) { // 0: not on the list, and shown as it came
        // Goes back to the menu first, so that the number of the previous pass is no longer drawn
        // when the screen is entered again.
        QZCreateSceneNodeWithType(QZSceneType::menuScene);
        boss_logic->myRank = rank;
        boss_main_func::enter(2);
        game.settle();
        EXPECT_TRUE(isOnScreen(std::to_string(rank))) << rank;
        EXPECT_FALSE(isOnScreen("未上榜")) << rank;
    }
}

TEST_F(InvasionGame, EachSlideOfTheMainScreenEndsOnThePageItWentTo) {
    boss_main_func::enter(2);
    game.settle();
    EXPECT_EQ(boss_main_logicFunc::setSceneState(), 1);
    // Walks down from page 1 to page 4 and back up. Each step looks for something that belongs to
    // the page it should end on.
    const struct {
        std::string_view arrow;
        int page;
        std::string_view seen;
    } slides[] = {{"down", 2, "第3名-第5名"}, {"down", 3, "newRes/ui/boss/cap_wuhunjiangli.png"},
                  {"down", 4, "LV.1"},        {"up", 3, "newRes/ui/boss/cap_gongxunpaiming.png"},
                  {"up", 2, "第3名-第5名"},   {"up", 1, "newRes/ui/boss/way_list.png"}};
    for (const auto& [arrow, page, seen] : slides) {
        SCOPED_TRACE(page);
        // The wait outlasts the slide, so the page has come to rest before it is checked.
        playJourney(game, "tap newRes/ui/boss/arrow_" + std::string(arrow) + ".png\nwait 600");
        EXPECT_TRUE(isOnScreen(seen));
        // The view calls this at the end of its slide; the page it gives back is the one left showing.
        EXPECT_EQ(boss_main_logicFunc_setSceneState(), page);
    }
}

TEST(InvasionData, LookupsOfBossesPacksAndThresholds) {
    TestGame game(server::StartingSave::Veteran);
    // Row 3 of quality 3 passes 32 bits from level 403.
    EXPECT_GT(boss_data_func::bossMaxHp(3, 3, 403), int64_t{INT32_MAX});
    // Template 9 and quality 4 have no row, and the lookup answers 0 for both. Likewise a quality
    // without a name gives an empty name.
    EXPECT_EQ(boss_data_func::bossMaxHp(9, 1, 10), 0);
    EXPECT_EQ(boss_data_func::bossMaxHp(1, 4, 10), 0);
    EXPECT_EQ(boss_data_func::bossName(1, 3), "稀有张角");
    EXPECT_EQ(boss_data_func::bossName(1, 0), "");
    std::vector<int> packs;
    for (const VigorPack& pack : boss_data_func::buyVigorData())
        packs.push_back(pack.count);
    EXPECT_EQ(packs, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(bossPlaceWord(5), "第五名");
    EXPECT_EQ(bossPlaceWord(6), "");
    // A reward page names an item reward by its goods kind, not by the item.
    const auto itemFirst = std::ranges::find_if(
        DropDB, [](const DropRow& row) { return !row.ids.empty() && !row.ids[0].empty() && row.ids[0][0].matID; });
    ASSERT_NE(itemFirst, DropDB.end());
    const DropCandidate& item = itemFirst->ids[0][0];
    EXPECT_EQ(firstRewardText(itemFirst->id), QZGetDropGoodsName(item.type) + "*" + std::to_string(item.count));
    EXPECT_EQ(firstRewardText(-7), "");

    boss_logic->exzhanjilist.clear();
    // This call rebuilds the list and also tells whether something in it can be claimed. It has to
    // run before resultRewadList is read, or the lowest threshold would come from an older state.
    boss_data_func::getResultRewadList();
    const int lowest = boss_data_func::resultRewadList().front().limit;
    boss_logic->score = lowest;
    EXPECT_FALSE(boss_data_func::getResultRewadList()); // a threshold equal to the merit does not count
    boss_logic->score = lowest + 1;
    EXPECT_TRUE(boss_data_func::getResultRewadList());
    // Marks each exchange as already taken. Nothing is left to claim then, and the list itself is
    // empty, however high the merit.
    for (const MeritExchangeRow& row : meskar_dawninvade.exzhanji)
        boss_logic->exzhanjilist.push_back(row.id);
    EXPECT_FALSE(boss_data_func::getResultRewadList());
    EXPECT_TRUE(boss_data_func::resultRewadList().empty());
}

TEST(InvasionLayout, TheBuildersPlaceTheirRowsAndMakeNothingWithoutARowOrAParent) {
    TestGame game;
    const NodeId parent = _uiCreateNode({});
    // Row 13 gives the place, while the last argument picks the style. Since 7 is past the styles
    // of the row, the first one is used and the label is still made.
    const NodeId label = meskar_boss_public::createTTF(13, "排名：3", parent, 7); // an index past its styles: the first
    ASSERT_TRUE(label);
    EXPECT_EQ(CQZQZLabelTFFGetString(label), "排名：3");
    EXPECT_EQ(CQZGetSpritePosition(label), bossTtfConf(13)->at);
    // A missing parent or an unknown row gives an empty node instead of a label, so callers have
    // to be ready for one.
    EXPECT_FALSE(meskar_boss_public::createTTF(13, "排名：3", {}));
    EXPECT_FALSE(meskar_boss_public::createTTF(99, "x", parent));
    const NodeId caption = meskar_boss_public::createSprite(5, parent, 2, "newRes/ui/boss/wodegongxun.png");
    ASSERT_TRUE(caption);
    EXPECT_EQ(CQZGetSpritePosition(caption), bossImageConf(5)->at);
    EXPECT_FALSE(meskar_boss_public::createSprite(99, parent));
    // The screens refer to these rows by number, so removing one from the table would make a label
    // or picture vanish without an error. These loops catch that.
    for (const int row : {5, 6, 7, 8, 9, 13}) // the rows that the screens name
        EXPECT_TRUE(bossImageConf(row)) << row;
    for (const int row : {5, 6, 7, 12, 13, 14, 25, 26, 27, 28, 29, 45})
        EXPECT_TRUE(bossTtfConf(row)) << row;
}

TEST(InvasionLayout, ABarShowsASliverForAnyShareAboveNothing) {
    // 260 wide, the fill 254 inside the bed's rim, a sliver of its two 8-wide caps.
    EXPECT_EQ(shownBarFill(0, 260), 0);
    EXPECT_EQ(shownBarFill(-0.5, 260), 0);
    // 1500 of 4787706 would fill less than a tenth of a point of the 254. It is raised to 16 /
    // 254, about 0.063, the narrowest fill the two caps can form. Shares above that, such as 0.5,
    // stay as they are, and those above 1 are cut to 1.
    EXPECT_DOUBLE_EQ(shownBarFill(1500.0 / 4787706, 260), 16.0 / 254);
    EXPECT_DOUBLE_EQ(shownBarFill(0.5, 260), 0.5);
    EXPECT_EQ(shownBarFill(1.5, 260), 1);
}

TEST(InvasionRanking, TheListAboveTheBarScrollsAsFarAsOneColumnOf120) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "open 21\nscreen 205\ntap \"排行\"\nscreen 206\nsee \"功勋：\"\nwait 600");
    ASSERT_TRUE(boss_rank_logic->resultRankList);
    const double rows = static_cast<double>(boss_rank_logic->resultRankList->size());
    // The view is 628 - 96 = 532 high. Four rows need 4 * 120 + 40 = 520 and would fit, while five
    // need 640 and scroll by 108.
    ASSERT_GE(rows, 5) << "enough to scroll";
    // The panel above the 96-point bar, rows 120 apart with 20 free above and below.
    EXPECT_EQ(longestListInSight(), (ListInSight{{600, 628 - 96}, rows * 120 + 40 - 532}));
}

} // namespace
