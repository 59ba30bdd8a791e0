/*
 * Drives the hub screens of the game client: tasks, recharge tiers, VIP cards, login rewards,
 * broadcasts, settings, help, the resource panel, the daily list and notification times. A test
 * builds a TestGame, usually from a named starting save, and then pushes server messages, calls
 * client functions directly or plays a script of taps and expected sights. It reads back what is
 * drawn, what the client has cached and which requests went out. The client keeps its state in
 * globals such as globalCharData and loginRewardLogic, so the game has to stand before a test sets
 * them. A pushed message takes effect at once, while answers to the client's own requests need
 * game.step or a script to let time pass.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "account/binding.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/player.h"
#include "core/scenes.h"
#include "host/bridge/clock.h"
#include "host/bridge/kits.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/sound.h"
#include "host/bridge/views.h"
#include "hub/broadcast_markup.h"
#include "hub/broadcasts.h"
#include "hub/daily_list.h"
#include "hub/daily_list_screen.h"
#include "hub/help_screen.h"
#include "hub/hub.h"
#include "hub/login_reward.h"
#include "hub/main_menu.h"
#include "hub/notification_times.h"
#include "hub/recharge_rewards.h"
#include "hub/resource_panel.h"
#include "hub/reward_list.h"
#include "hub/reward_screens.h"
#include "hub/settings.h"
#include "hub/tasks.h"
#include "hub/vip_rewards.h"
#include "model/menu/red_dots.h"
#include "model/player/vip_gate.h"
#include "protocol/messages/activity_live.h"
#include "protocol/messages/chat.h"
#include "protocol/messages/system_set.h"
#include "protocol/messages/task.h"
#include "protocol/messages/vip.h"
#include "server/model/economy.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/pictures.h"
#include "ui/toolkit.h"

namespace {

using namespace QZgameFunctionType;
using server::StartingSave;

// Meant for names that are on screen: value() throws when tapPointOf finds no place, which ends
// the test there instead of comparing a made-up point.
Point placeOf(const std::string& name) {
    return tapPointOf({name}).value();
}

/// How far the scroll view that holds a node scrolls.
double scrollRangeAround(NodeId node) {
    // Climbs from the row to the nearest ancestor that has a slider sprite, which marks the scroll
    // view.
    while (node && !CQZUISliderGetSliderSprite(node))
        node = CQZSpriteGetParent(node);
    // Asks for a position far past any real end and reads back where the view stopped, so the
    // limit itself is the answer. As a side effect the list is left scrolled to its end.
    CQZsetUISlidePositionY(node, 1e6);
    return CQZgetUISlidePositionY(node);
}

// The three ranges follow from rows 100 high, gaps of 5 and a view 608 high. Seven rows as first
// shown count seven gaps: 700 + 35 - 608 = 127. Once a row has been removed or inserted, only the
// gaps between rows count: six rows give 600 + 25 - 608 = 17, and seven again give 700 + 30 - 608
// = 122, not 127.
TEST(Tasks, TheScrollRangeCountsAGapAfterEachRowUntilOneComesOrGoes) {
    TestGame game(StartingSave::Rookie);
    const auto rowOf = [](int id) {
        const NodeId node = CQZSpriteNew();
        CQZSpriteSetContentSize(node, {500, 100});
        return RewardList::Row{id, node};
    };
    std::vector<RewardList::Row> rows;
    for (int id = 1; id <= 7; ++id)
        rows.push_back(rowOf(id));
    RewardList list;
    list.show(_uiCreateNode(CQZLayerNode(Layer::UI)), rows);
    const NodeId first = rows.front().node;
    EXPECT_EQ(scrollRangeAround(first), 127);
    list.remove(4);
    EXPECT_EQ(scrollRangeAround(first), 17);
    // The predicate accepts each row, so the new one goes in below the last of the list.
    list.insertBelowLast(rowOf(8), [](const RewardList::Row&) { return true; });
    EXPECT_EQ(scrollRangeAround(first), 122);
}

TEST(Tasks, RowsAreFoundByIdAndKindAndGoWithWhatTheyStandFor) {
    TestGame game(StartingSave::Rookie);
    QZClearTaskCache();
    // The task is known to the cache before QZAddTask runs, so the missing row below comes from
    // the closed list and not from an unknown task.
    game.push(TaskStatusPush{.taskId = 1001, .taskTgtCntCalc = 10, .taskStat = 0});
    QZAddTask(1001);
    EXPECT_FALSE(QZGetTaskIndexById(1001, RowKind::task)) << "the task list is closed";

    const RewardList::Row made = QZCreateTypeButton(1001, RowKind::task, {35, 600});
    EXPECT_EQ(made.id, 1001);
    EXPECT_EQ(made.kind, RowKind::task);
    EXPECT_EQ(CQZGetSpritePosition(made.node), (Point{35, 600}));
    EXPECT_EQ(CQZGetSpriteAnchorPoint(made.node), Anchor::topLeft);
    // QZCreateTypeButton only makes the row and does not enter it in a list, so the test has to
    // delete the node itself.
    CQZSpriteDelete(made.node);

    // The VIP list of a player without cards: the month card's diamonds are the third sample.
    globalCharData->charisvip = 0;
    QZCreateVipRewardsUI();
    const std::optional<size_t> monthDiamonds = QZGetTaskIndexById(-3, RowKind::vip);
    ASSERT_TRUE(monthDiamonds);
    EXPECT_FALSE(QZGetTaskIndexById(-3, RowKind::task));
    EXPECT_EQ(QZGetVipRewardType(*monthDiamonds), 2);
    EXPECT_EQ(QZGetVipRewardCount(*monthDiamonds), 100);
    // An index past the rows reads as type 1 and count 1, so callers get a usable pair without
    // checking the range first.
    EXPECT_EQ(QZGetVipRewardType(99), 1);
    EXPECT_EQ(QZGetVipRewardCount(99), 1);
    QZDelTask(monthDiamonds);
    // Deleting nothing is allowed, so the result of a failed QZGetTaskIndexById can be passed
    // straight on. The checks after it show that the rows close up: -4 now stands at the index
    // that -3 had, so an index kept from before a deletion may mean another row.
    QZDelTask(std::nullopt);
    EXPECT_FALSE(QZGetTaskIndexById(-3, RowKind::vip));
    EXPECT_EQ(QZGetTaskIndexById(-4, RowKind::vip), monthDiamonds);

    // The task list takes the place of the VIP rows. Asking for the VIP type of a task row then
    // gives 1, the same answer as for an index out of range.
    QZCreateTaskUI();
    const std::optional<size_t> task = QZGetTaskIndexById(1001, RowKind::task);
    ASSERT_TRUE(task);
    EXPECT_EQ(QZGetVipRewardType(*task), 1);
    QZDelTask(task);
    EXPECT_FALSE(isOnScreen("独当一面"));
    EXPECT_TRUE(QZTaskSort().empty()) << "the row takes its task along";
    // With the list open the same call that did nothing at the start now makes a row.
    QZAddTask(1001);
    EXPECT_TRUE(QZGetTaskIndexById(1001, RowKind::task));
}

TEST(Tasks, RowsKeepFinishedTasksOnTopAndSurviveRepliesAfterClosing) {
    TestGame game(StartingSave::Rookie);
    QZClearTaskCache();
    const auto pushTask = [&](int id, int progress) {
        game.push(TaskStatusPush{.taskId = id, .taskTgtCntCalc = progress, .taskStat = 0});
    };
    // Task 1001 stands at 9, one short of the 10 it needs, and 1003 has reached its goal. The
    // finished one therefore sorts first although its id is higher.
    pushTask(1001, 9);
    pushTask(1003, 30);
    EXPECT_EQ(QZTaskSort(), (std::vector{1003, 1001}));
    EXPECT_EQ(QZGetTaskByCatalog(1), (std::vector<TaskCatalogRow>{{.taskId = 1003, .status = 30, .targetType = 1},
                                                                  {.taskId = 1001, .status = 9, .targetType = 1}}));
    EXPECT_TRUE(QZGetTaskByCatalog(3).empty());

    QZCreateTaskUI();
    // These two arrive while the list is open, so their rows have to be put into a list that is
    // already drawn. A larger y is higher on the screen, and the checks run from the top row down.
    pushTask(1004, 5);
    pushTask(1002, 20);
    EXPECT_GT(placeOf("独当一面").y, placeOf("小有名气").y);
    EXPECT_GT(placeOf("小有名气").y, placeOf("初露锋芒").y);
    EXPECT_GT(placeOf("初露锋芒").y, placeOf("威震一方").y);

    QZCreateMenuScene();
    EXPECT_EQ(QZGetNoticeFlag(openTask), RedDot::none);
    // The list closed with the menu scene, so this reply finds no row to remove. It still has to
    // take 1002 out of the cache and leave the order of the others alone.
    game.push(TaskRewardReply{.taskId = 1002, .result = 0});
    EXPECT_EQ(QZTaskSort(), (std::vector{1003, 1001, 1004}));
}

TEST(Tasks, ReachingAGoalLightsTheBadgeAndPaysOnce) {
    TestGame game(StartingSave::Rookie);
    ASSERT_EQ(QZGetNoticeFlag(openTask), RedDot::none);
    // The level is raised on the server, and the client learns of it only through the step that
    // follows. Experience is granted in small portions until level 10 is reached, so the test does
    // not depend on how much a level costs.
    game.server().editPlayer(game.player().charId, [](server::Context& context) {
        while (context.player.level() < 10)
            server::grant(context, server::playerExp(10));
    });
    game.step();
    EXPECT_NE(QZGetNoticeFlag(openTask), RedDot::none);

    const int before = QZGetGlobalCharDiamond();
    QZCommitTask(1001);
    game.step();
    EXPECT_EQ(QZGetGlobalCharDiamond(), before + 100);
    // Claiming 1001 brings up 1002, which already counts the level reached, 10, instead of
    // starting from nothing.
    EXPECT_EQ(taskProgress(1002), 10);

    // The claimed task is reported once more, now with taskStat 1. A second commit must leave the
    // diamonds at before + 100 and must not leave touch switched off.
    game.push(TaskStatusPush{.taskId = 1001, .taskTgtCntCalc = 10, .taskStat = 1});
    QZCommitTask(1001);
    game.step();
    EXPECT_EQ(QZGetGlobalCharDiamond(), before + 100);
    EXPECT_TRUE(CQZGetLayerTouchEnabled());
}

TEST(RechargeRewards, ReachedTiersAreClaimedOnceAndTheRestWait) {
    TestGame game(StartingSave::Veteran);
    EXPECT_EQ(rechargeRewards().size(), 20u);
    game.server().editPlayer(game.player().charId,
                             [](server::Context& context) { context.player.profile().rechargedDiamonds = 400; });
    // The total was changed on the server behind the client's back, so the client has to ask for
    // it again before its tiers can show 400.
    QZRequestTaskInfo();
    game.step();
    EXPECT_EQ(QZGetRechargeCount(), 400);
    // With 400 recharged the tier of 600 is still open: a tap explains that and sends no claim.
    // The tier of 300 is reached: a tap pays it out and its row goes, which also puts out the
    // badge checked next.
    playJourney(game, R"(
        tap "充值"
        screen 2202
        shot list
        tap "400/600"
        see "任务进行中"
        not sent 20006
        tap "确定"
        tap "400/300"
        see "黄忠*1"
        tap "确定"
        not see "400/300"
    )",
                "recharge_rewards");
    EXPECT_EQ(QZGetNoticeFlag(openExcharge), RedDot::none);

    QZRequestTaskInfo();
    game.step();
    EXPECT_EQ(rechargeRewards().at(0).tier, 2);
    EXPECT_EQ(rechargeRewards().at(1).tier, 4);
    // Catalog 2 presents the recharge tiers in the shape of tasks: the tier number serves as
    // taskId and the recharged total as status. Tier numbers may skip, as the step from 2 to 4
    // shows, so a tier's place in the list is not its number.
    const std::vector<TaskCatalogRow> tiers = QZGetTaskByCatalog(2);
    ASSERT_GE(tiers.size(), 2u);
    EXPECT_EQ(tiers[0], (TaskCatalogRow{.taskId = 2, .status = 400, .targetType = 3}));
    EXPECT_EQ(tiers[1].taskId, 4);

    // A claimable tier without a row reads as the first tier, which any total reaches.
    game.push(RechargeTiersReply{.allRechargeDiamondCount = 400, .canGetAwardList = {{99}}});
    EXPECT_EQ(rechargeRewards().front().tier, 99);
    EXPECT_EQ(rechargeRewards().front().target, 0);
}

TEST(Vip, SamplesStandForTheCardsThatAreLacking) {
    TestGame game(StartingSave::Rookie);
    // Bit 1 is the week card, 2 the month card and 4 the hour card. The hour card alone replaces
    // no sample, so 4 shows the week pair (60 and 1) and the month pair (100 and 1). With the week
    // card only the month pair is left, and it is numbered from -1 again: a sample's id tells its
    // place, not its card.
    for (const auto& [bits, expected] : std::vector<std::pair<int, std::vector<std::pair<int, int>>>>{
             {4, {{-1, 60}, {-2, 1}, {-3, 100}, {-4, 1}}}, {1, {{-1, 100}, {-2, 1}}}, {3, {}}}) {
        globalCharData->charisvip = bits;
        std::vector<std::pair<int, int>> rows;
        for (const ProtVipReward& row : vipRewardRows())
            rows.emplace_back(row.awardId, row.dropCount);
        EXPECT_EQ(rows, expected) << bits;
    }
}

TEST(Vip, TheGateReadsThePlayersLevelAndCards) {
    TestGame game(StartingSave::Veteran);
    EXPECT_TRUE(QZOpenByVip(66));
    // Leaves the player just the hour card. The next calls already follow the new bits, so the
    // gate reads them afresh each time: feature 61 opens with that card, 66 does not.
    globalCharData->charisvip = 4;
    EXPECT_TRUE(QZOpenByVip(61));
    EXPECT_FALSE(QZOpenByVip(66));
}

TEST(Vip, TheBitsSplitIntoCardsAndARefusedPrivilegeSaysWhatItNeeds) {
    // Splitting the bits needs nothing but the number, so it is checked before a game exists. The
    // refusal texts below are asked for with a game standing.
    const VipCards hourOnly = QZPlayerGetCharVIPType(4);
    EXPECT_TRUE(hourOnly.hour && !hourOnly.month && !hourOnly.week);
    const VipCards weekAndMonth = QZPlayerGetCharVIPType(3);
    EXPECT_TRUE(!weekAndMonth.hour && weekAndMonth.month && weekAndMonth.week);
    TestGame game;
    EXPECT_EQ(QZGetVipErrorCode(61), "开通VIP\n即可提高战斗速度");
    EXPECT_EQ(QZGetVipErrorCode(1), "");
}

TEST(Vip, TheCardScreenSellsTheStoresProduct) {
    TestGame game(StartingSave::Veteran);
    // The price in the confirmation comes from the store's product, and the box has to sit on the
    // message box layer, which is why that layer's children are counted at the end.
    QZEnterVipScene(false);
    playJourney(game, "see \"周卡仅需\"\ntap \"购买\"\nsee \"确认支付6元？\"");
    EXPECT_GT(CQZGetMsgBoxLayerChildCount(), 0);
}

// A week card bought at 15:00 in a game left running until the day after its last: every morning the week and month
// rows come to the welfare tab without a new sign-in, and the days left fall by one at each midnight, to the hours of
// the seventh day; on the eighth the card is gone.
TEST(Vip, AWeekCardsDaysFallAtMidnightAndItsRowsComeEachDayWithoutASignIn) {
    TestGame game(StartingSave::Veteran);
    const auto play = [&](std::string_view lines) { playJourney(game, lines, "week-card"); };
    play("server clock 15:00\nopen 19\ntap \"购买\"\ntap \"确定\"\nsee \"恭喜您成功获得60元宝\"\ntap \"确定\"\n"
         "tap \"返回\"");
    constexpr int lastDay = 6;
    // Runs one day past the last. The day of purchase counts in full although the card was bought
    // at 15:00: day 0 shows 7 days left, day 6 shows 1, and on day 7 the max keeps the expected
    // value at 0 instead of going below it.
    for (int day = 0; day <= lastDay + 1; ++day) {
        SCOPED_TRACE(day);
        const VipTimeLeft left = QZGetWeekVipEndTime(VipTimeUnit::days);
        EXPECT_EQ(left.value, std::max(7 - day, 0));
        EXPECT_FALSE(left.inHours);
        if (day == lastDay) {
            // From day 1 on a pass starts at 09:00, so 24 - 9 = 15 hours are left of the last day.
            // Asked without a unit, the function answers in hours.
            EXPECT_EQ(QZGetWeekVipEndTime().value, 15) << "the hours to midnight";
            play("open 19\nsee \"小时\"\nshot last-day\ntap \"返回\"");
        }
        play("open 19\nscreen 7008\ntap \"福利\"\nscreen 2201\nsee \"月卡奖励\"");
        if (day == 1)
            saveShot(game, "week-card-next-day");
        // After the card has ended its row is still listed, now as a sample, and a tap on it names
        // the missing card instead of paying 60.
        play(day <= lastDay ? "tap \"周卡奖励\"\nsee \"元宝*60\""
                            : "tap \"周卡奖励\"\nsee \"非周卡vip无法领取该奖励\"");
        // The clock has passed 09:00 by now, so this moves it on to 09:00 of the next day. That is
        // what makes one pass of the loop one day.
        play("tap \"确定\"\ntap \"返回\"\nserver clock 09:00");
    }
}

TEST(LoginReward, TheScreensClaimButtonStaysAsItIsOnceAllIsClaimed) {
    TestGame game(StartingSave::Rookie);
    playJourney(game, "open 805\nsee \"领取奖励\"");
    // Brings the claimed days level with the login days while the screen is open, which is the
    // state after the last claim. The button keeps its look and is not turned grey.
    loginRewardLogicFunc::clearDrawCardInfo();
    EXPECT_EQ(loginRewardLogic->getDays, loginRewardLogic->loginDays);
    const auto seen = host::scene::sightings();
    const auto claim = std::ranges::find(seen, "newRes/nb/word/lingqujiangli.png", &host::scene::Sighting::picture);
    ASSERT_NE(claim, seen.end());
    // The picture found is the wording on the button. The button itself is the parent node, so the
    // parent is asked whether it is grey.
    EXPECT_FALSE(CQZSpriteIsGray(CQZSpriteGetParent(claim->node)));
}

TEST(LoginReward, OnlyTheFirstCycleAnnouncesTomorrow) {
    TestGame game(StartingSave::Rookie);
    struct Case {
        int cycle;
        std::vector<int> days;
        std::vector<int> drops;
        std::optional<int> nextDay;
    };
    // isFirst holds the cycle, and 0 is the first. Day 3 gives drop 58103 in cycle 0 and 58113 in
    // cycle 1. The day announced is the one after the last claimed, so days 2 and 3 announce 4.
    // Day 7 yields neither a drop nor a next day. An unknown day such as 99 adds no drop, yet in
    // the first cycle it announces day 7.
    for (const Case& each : {Case{0, {2, 3}, {58102, 58103}, 4}, Case{0, {6}, {58106}, 7}, Case{0, {6, 7}, {58106}},
                             Case{0, {7}, {}}, Case{0, {99}, {}, 7}, Case{1, {3, 99}, {58113}}}) {
        loginRewardLogic->isFirst = each.cycle;
        const LoginRewardGain gain = loginRewardGain(each.days);
        EXPECT_EQ(gain.dropIds, each.drops);
        EXPECT_EQ(gain.nextDay, each.nextDay);
    }
}

TEST(Broadcasts, MarksSplitTheTextAndAnOpenMarkDropsIt) {
    using enum NoticeMark;
    // Each mark has its own closing sign: < and >, { and }, @ and #, = and ], & and ;. A closing
    // sign without an opening one stays text, as in a>b, and marks inside an open mark are text
    // too. An empty message is one empty piece, not an empty list. A mark left open drops the
    // whole message, even when a later mark inside it is closed.
    const std::pair<const char*, std::optional<Notice>> cases[] = {
        {"恭喜<甲>获得{2001}!", Notice{{"恭喜"}, {"甲", yellow}, {"获得"}, {"2001", goods}, {"!"}}},
        {"@a#=b]&c;", Notice{{"a", green}, {"b", cyan}, {"c", red}}},
        {"a>b<c>", Notice{{"a>b"}, {"c", yellow}}},
        {"{<甲>}", Notice{{"<甲>", goods}}},
        {"", Notice(1)},
        {"<甲", std::nullopt},
        {"a}b{c", std::nullopt},
        {"<a{1}", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(_noticeUtilStringSplit(text), expected) << text;
}

TEST(Broadcasts, ABattleHoldsBackTheMarqueeButNotABigNotice) {
    TestGame game(StartingSave::Veteran);
    game.push(BroadcastNoticePush{.channel = 1, .msg = "被打断"});
    // The first marquee is running when the battle begins, so the check for the band covers both
    // the interrupted message and the one that arrives during the fight.
    QZCreateSceneNodeWithType(QZSceneType::battle);
    game.push(BroadcastNoticePush{.channel = 1, .msg = "等候"});
    game.push(BroadcastNoticePush{.channel = 8, .msg = "大喜"});
    playJourney(game, "see \"大喜\"");
    EXPECT_FALSE(isOnScreen("newRes/ui/notice/band.png"));

    QZsetCreateMenuFlag(true);
    QZCreateMenuScene();
    // The message held back during the battle has not been lost: it starts soon after the menu is
    // back.
    playJourney(game, "see \"等候\" within 3000");
}

TEST(Broadcasts, ForgettingTheBigNoticesTakesTheOneOnScreenAndThoseWaiting) {
    TestGame game(StartingSave::Veteran);
    game.push(BroadcastNoticePush{.channel = 8, .msg = "头一条"});
    game.push(BroadcastNoticePush{.channel = 8, .msg = "第二条"});
    playJourney(game, "see \"头一条\"");
    QZSumperNoticeShowInit();
    // The wait is long so that a second notice still in the queue would have its turn. The third
    // one then shows that clearing has not blocked later notices.
    playJourney(game, "not see \"头一条\"\nwait 30000\nnot see \"第二条\"");
    game.push(BroadcastNoticePush{.channel = 8, .msg = "第三条"});
    playJourney(game, "see \"第三条\"");
}

TEST(Broadcasts, TheMarqueeRunsOverTheScreenAndThePopUpsThatCoverIt) {
    TestGame game(StartingSave::Veteran);
    const NodeId screen = QZCreateSceneNodeWithType(QZSceneType::activity);
    _uiCreateQZLabelTTF(screen, "底下的界面", 3, {.at = {320, 143}});
    game.push(BroadcastNoticePush{.channel = 1, .msg = "走马灯"});
    // The pop-up is opened after the broadcast, so the order of creation alone would put it above
    // the band.
    _uiCreateQZLabelTTF(_uiCreatePopup({popBoxWidth, 300}), "盖在上面", 3, {});
    game.step(100);
    // The comparisons all use this one snapshot, as positions from different moments could not be
    // compared. A larger index is drawn later and therefore lies on top.
    const auto sightings = host::scene::sightings();
    const auto drawnAt = [&](std::string_view name) { // back to front
        const auto found = std::ranges::find_if(
            sightings, [&](const auto& seen) { return seen.picture == name || wordsOf(seen) == name; });
        EXPECT_NE(found, sightings.end()) << name;
        return found - sightings.begin();
    };
    const auto band = drawnAt("newRes/ui/notice/band.png");
    EXPECT_LT(drawnAt("底下的界面"), band);
    EXPECT_LT(drawnAt("盖在上面"), band);
}

TEST(Settings, TheBindButtonFollowsTheLastSlotUsed) {
    TestGame game(StartingSave::Veteran);
    loginGlobals->globalBind = 0;
    QZOpenSyetemsetting();
    game.step(1000);
    // Two empty slots follow the 7 in the first list. A smaller y is lower on the screen, so the
    // checks ask for the gift button above the notice button and the bind button below both.
    game.push(SettingsMenuReply{.SystemSet1 = "2|0|x|7|0|0", .SystemSet2 = "", .result = 0});
    EXPECT_LT(placeOf("游戏公告").y, placeOf("礼包").y);
    EXPECT_LT(placeOf("账号绑定").y, placeOf("游戏公告").y);
    // Once the account is bound the button has to go at once, with the screen open and without
    // another reply.
    accountBound->emit();
    EXPECT_FALSE(isOnScreen("账号绑定"));
}

TEST(Settings, TheSoundBoxGoesAndTheContactIsTheServersFirstLinkElseOurOwn) {
    TestGame game(StartingSave::Veteran);
    QZOpenSyetemsetting();
    game.step(1000);
    game.push(SettingsMenuReply{.SystemSet1 = "5", .SystemSet2 = "", .result = 0});
    playJourney(game, "tap \"系统设置\"\nsee \"背景音乐\"");
    QZSystemVoiceExit();
    EXPECT_FALSE(isOnScreen("背景音乐"));

    system_func::contact();
    EXPECT_TRUE(isOnScreen("玩家交流群"));
    // The contact text is divided at the bar and only its first part is shown. With the empty text
    // before, the built-in group was shown instead.
    game.push(SettingsMenuReply{.SystemSet1 = "5", .SystemSet2 = "群号：123456|其他", .result = 0});
    system_func::contact();
    EXPECT_TRUE(isOnScreen("群号：123456"));
    EXPECT_FALSE(isOnScreen("其他"));
}

TEST(Settings, MusicStaysOffAfterARestart) {
    TestGame game(StartingSave::Veteran);
    // The toggles share one picture, so the script picks the one nearest to the music label. The
    // sound effect value still being 1 shows that the right one was hit and that the two are
    // stored separately.
    playJourney(game, R"(
        open 55
        tap "系统设置"
        tap newRes/ui/systemSetting/toggle.png near "背景音乐"
        restart
    )");
    EXPECT_EQ(CQZGetXMLData("Music"), 0);
    EXPECT_EQ(CQZGetXMLData("SoundEffect"), 1);
}

TEST(Help, ACallersTabsAndBackButtonAreItsOwn) {
    TestGame game(StartingSave::Veteran);
    for (const auto& [page, heading] : {std::pair{"GVEHelp.html", "演武规则"}, {"collectionHelp.html", "碎片收集"}}) {
        int tapped = 0;
        bool returned = false;
        // Tabs are counted from 1, so the single tab given here reports 1. The back button calls
        // the caller's handler.
        QZEnterStrategy({.htmlPath = page,
                         .mainTabRes = {"newRes/nb/label/fuli.png"},
                         .returnHandler = [&] { returned = true; },
                         .tabHandler = [&](int tab) { tapped = tab; }});
        game.step();
        EXPECT_TRUE(isOnScreen(heading));
        playJourney(game, "tap \"福利\"\ntap \"返回\"");
        EXPECT_EQ(tapped, 1);
        EXPECT_TRUE(returned);
        // The handlers refer to variables of this pass, so the screen is replaced before those go
        // out of scope.
        QZCreateMenuScene();
    }
}

/// Where a text comes in the order of drawing; past the end when it is not drawn.
size_t drawnAt(std::string_view text) {
    const std::vector<host::scene::Sighting> seen = host::scene::sightings();
    // Each call looks at the screen anew, so two results can be compared only if nothing was
    // redrawn in between.
    return static_cast<size_t>(std::ranges::find(seen, text, &host::scene::Sighting::text) - seen.begin());
}

TEST(ResourcePanel, WaitsForEveryBatchAndAsksAgainWhenATimerEnds) {
    TestGame game(StartingSave::Veteran);
    QZManageCreate();
    playJourney(game, R"(
        see "VIP于2026年04月01日到期"
        shot top
        reveal "装备"
        drag 320 200 320 600
        see "经验值速率:1.00"
        shot bottom
        tap "返回"
        server stall
    )",
                "resource_panel");

    // The script ended by stalling the server, so from here on only the batches pushed by the test
    // reach the panel.
    QZManageCreate();
    const int now = static_cast<int>(CQZUtilGetServerTime());
    game.push(ResourcePanelReply{.batchCount = 2, .panalCellTblList = {{openInstance, 50, now}}});
    EXPECT_FALSE(isOnScreen("体力:"));
    game.push(ResourcePanelReply{.batchCount = 2, .panalCellTblList = {{openArena, 7, 1, 0}}});
    EXPECT_TRUE(isOnScreen("体力:50/100"));
    // A point of stamina takes 300 seconds. Counted from 298 seconds ago, the step from 99 to 100
    // is 2 seconds away, so its timer ends within the 3000 milliseconds stepped below.
    game.push(ResourcePanelReply{.batchCount = 2, .panalCellTblList = {{openInstance, 99, now - 298}}});
    // A row told again before the next request draws both of its records in its place, the later on top.
    EXPECT_LT(drawnAt("体力:50/100"), drawnAt("体力:99/100"));

    // Forgets the requests sent so far, so the count of one covers only what the ended timer asked
    // for.
    game.server().clearReceived();
    game.step(3000);
    EXPECT_EQ(game.sent<ResourcePanelRequest>().size(), 1u);

    // A count that the batches have passed already is never reached: the list waits for the next request.
    game.push(ResourcePanelReply{.batchCount = 0, .panalCellTblList = {{openInstance, 98, now}}});
    EXPECT_FALSE(isOnScreen("体力:98/100"));
}

TEST(DailyList, SortsItsEntriesAndKeepsTheBadgeWhileAnyRewardWaits) {
    TestGame game(StartingSave::Veteran);
    // The two times of activity 38 lie 600000 seconds apart, a little under seven days, and are
    // printed as calendar days from the 2nd to the 9th.
    game.push(DailyActivitiesReply{.activity_id_list = {{.activity_id = 49, .reward_flag = 1},
                                                        {.activity_id = 37, .reward_flag = 1},
                                                        {38, 1772416800, 1773016800},
                                                        {.activity_id = 777}}});
    EXPECT_EQ(dailyActivities().front().activity_id, 777);
    EXPECT_EQ(dailyActivities().back().activity_id, 49);
    DailyListFunc::enter();
    playJourney(game, "see \"2026年3月2日 - 2026年3月9日\"\nshot rows", "daily_list");

    // Activity 37 still has its reward, so clearing 49 must not put the badge out. Only the second
    // call leaves nothing waiting.
    DailyListLogicFunc::setFlag(49, 0);
    EXPECT_EQ(QZGetNoticeFlag(openDaily), RedDot::reward);
    DailyListLogicFunc::setFlag(37, 0);
    EXPECT_EQ(QZGetNoticeFlag(openDaily), RedDot::none);
}

TEST(DailyList, ItsQueryWithoutAContinuationOpensTheList) {
    TestGame game(StartingSave::Veteran);
    // Entering the game may have asked already, so the test compares with the count before instead
    // of expecting one request.
    const size_t asked = game.sent<DailyActivitiesRequest>().size();
    DailyListLogicFunc::sGetData();
    game.step(500);
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::DailyActivity);
    EXPECT_EQ(game.sent<DailyActivitiesRequest>().size(), asked + 1);
}

TEST(DailyList, EachReplyOpensWhatTheLastQueryAsked) {
    TestGame game(StartingSave::Veteran);
    int first = 0;
    int last = 0;
    // Both queries go out before a reply arrives. The second replaces the stored continuation, and
    // a reply runs whatever is stored without using it up. So the first never runs and the last
    // runs twice.
    DailyListLogicFunc::sGetData([&first] { ++first; });
    DailyListLogicFunc::sGetData([&last] { ++last; });
    game.step(500);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 2);
}

TEST(LoginReward, EachCountsReplyDoesWhatTheLastQueryAsked) {
    TestGame game(StartingSave::Rookie);
    // Lets requests from entering the game be answered first, as such a reply would also run the
    // stored continuation and raise the count above 2.
    game.step(500);
    int queued = 0;
    int opened = 0;
    loginRewardLogicFunc::sGetData(false, [&queued] { ++queued; });
    loginRewardLogicFunc::sGetData(true, [&opened] { ++opened; });
    game.step(500);
    EXPECT_EQ(queued, 0);
    EXPECT_EQ(opened, 2);
}

TEST(Notifications, StaminaIsFullByRecoveryOrAtTheNextMeal) {
    TestGame game(StartingSave::Rookie);
    constexpr int hour = 3600;
    struct Case {
        int hourOfDay, stamina, untilFull, untilNoon;
    };
    // A point takes 300 seconds, and meals come at noon and at 18:00. At 9:00 with 40 points,
    // recovery needs 60 * 300 seconds, or 5 hours, so the noon meal comes first, in 3. With 90
    // points recovery wins with 3000 seconds. A meal at this very hour no longer counts: 12:00
    // gives 6 hours to the next meal and 24 to the next noon. Full stamina and the value -1 both
    // give -1.
    for (const Case& each :
         {Case{9, 40, 3 * hour, 3 * hour}, Case{9, 90, 3000, 3 * hour}, Case{12, 0, 6 * hour, 24 * hour},
          Case{19, 40, 5 * hour, 17 * hour}, Case{23, 100, -1, 13 * hour}, Case{11, -1, -1, hour}}) {
        CQZUtilSetServerTime(fromLocalTime({.year = 2026, .month = 3, .day = 31, .hour = each.hourOfDay}));
        globalCharData->calibration = each.stamina;
        EXPECT_EQ(QZGetUnlinevpFullPushTime(), each.untilFull) << each.hourOfDay;
        EXPECT_EQ(QZGetEightclockPushTime(), each.untilNoon) << each.hourOfDay;
    }
}

} // namespace
