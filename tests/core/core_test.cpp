/*
 * Checks the parts of the core one at a time: scheduler, scene roots, popup queue, message
 * dispatch, unlock gate, player figures, helpers and host layers. All tests share one fixture,
 * which opens a host scene without logging in. A test moves things itself: it passes a tick to the
 * scheduler, runs frames of the popup queue, or hands encoded messages to the receiver. Callbacks
 * mostly append numbers to one list, so a single comparison covers which of them ran, how often
 * and in what order. Much of the tested state is global, so setup such as the scene type or the
 * hooks has to come before the calls that depend on it.
 */
#include <gtest/gtest.h>

#include <set>
#include <unordered_set>

#include "base/log.h"
#include "core/channel.h"
#include "core/char_lookup.h"
#include "core/dispatch.h"
#include "core/feature.h"
#include "core/hooks.h"
#include "core/metrics.h"
#include "core/network.h"
#include "core/player.h"
#include "core/popup_queue.h"
#include "core/resource_loader.h"
#include "core/scenes.h"
#include "core/scheduler.h"
#include "core/sound_effects.h"
#include "core/tap_catcher.h"
#include "core/unlock_gate.h"
#include "core/util.h"
#include "data/tables/animconf.h"
#include "data/tables/help_text.h"
#include "data/tables/playerlv.h"
#include "host/bridge/boxes.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/scene/driver.h"
#include "host/scene/inspect.h"
#include "protocol/messages/character.h"
#include "protocol/messages/function_open.h"
#include "support/test_game.h"

namespace {

using namespace QZgameFunctionType;
using Popup = UIdequetypeTable;
using Numbers = std::vector<int>;

/// The core on an open host, with no feature wired to it.
class CoreAlone : public testing::Test {
protected:
    CoreAlone() { host::scene::open(host_.screen().media()); }
    // Runs before the members are destroyed, so the scene is closed while the media it was opened
    // with still exists.
    ~CoreAlone() override { host::scene::close(); }

    // Encodes the message first, so the test passes through the same parsing and lookup by id as
    // bytes from a socket.
    static void receive(MessageView message) { MsgNetOnRecv(encodeMessage(message).value()); }
    // Counts from the present system tick and not from the previous pass: passAt(100) followed by
    // passAt(101) moves the scheduler by 1 ms.
    static void passAt(int64_t msFromNow) { QZScheduleLoop(CQZUtilGetSysTick() + msFromNow); }

    static void queueFrames(int count) {
        while (count-- > 0)
            uiDequeManagerUpdate();
    }

    // Opening is recorded as the number of the type. The returned key is needed to close the entry
    // again, and the queue opens nothing further until that happens.
    PopupKey queue(Popup type) {
        return openYouLayerForDeque(type, [this, type](PopupKey) { calls.push_back(static_cast<int>(type)); });
    }

    TestGame host_;
    Numbers calls;
};

using Scheduler = CoreAlone;
using SceneRoots = CoreAlone;
using PopupQueue = CoreAlone;
using Dispatch = CoreAlone;
using UnlockGate = CoreAlone;
using Player = CoreAlone;
using Utilities = CoreAlone;
using Borders = CoreAlone;
using HostLayers = CoreAlone;

TEST_F(Scheduler, RunsAfterTheDelayAndThenByTheGapWithoutCatchingUp) {
    const int64_t start = CQZUtilGetSysTick();
    QZScheduleRegister(
        100, 3, [&](int64_t tick) { calls.push_back(static_cast<int>(tick - start)); }, 50);
    // At 100 the delay has not quite passed, so the first run is at 101, and the second at 151, a
    // gap of 50 later. At 900 fourteen more gaps have gone by, yet only one run follows. That was
    // the third of three, so 901 and 2000 find nothing.
    for (const int ms : {100, 101, 150, 151, 900, 901, 2000})
        passAt(ms);
    EXPECT_EQ(calls, (Numbers{101, 151, 900}));
}

TEST_F(Scheduler, ZeroTimesIsEndlessAndAMonthDoesNotOverflow) {
    // 2,592,000,000 ms, more than a signed 32-bit number can hold.
    constexpr int64_t month = int64_t{30} * 86400 * 1000;
    QZScheduleRegister(0, 0, [&] { calls.push_back(0); });
    QZScheduleRegister(month, 1, [&] { calls.push_back(30); });
    for (const int64_t ms : {int64_t{1}, month, month + 1})
        passAt(ms);
    // The endless task runs in all three passes. The other one is not yet due at exactly one month
    // and runs 1 ms later, after the task registered before it.
    EXPECT_EQ(calls, (Numbers{0, 0, 0, 30}));
}

TEST_F(Scheduler, ATaskMayDeleteItselfAndOthersAndAddOne) {
    ScheduleId self{}, other{};
    // Both ids are captured by reference, because they are known only after registration. The
    // vector lives inside the callback itself, so reading it after the task has deleted itself
    // requires the scheduler to keep a running callback alive until it returns.
    self = QZScheduleRegister(0, scheduleEndless, [&, mark = Numbers{1}] {
        QZScheduleDelete(self);
        QZScheduleDelete(other);
        QZScheduleRegister(0, 1, [&] { calls.push_back(3); });
        calls.push_back(mark[0]);
    });
    other = QZScheduleRegister(0, 1, [&] { calls.push_back(2); });
    passAt(1);
    EXPECT_EQ(calls, Numbers{1});
    passAt(2);
    // A task added during a pass waits for the next one, and the deleted second task never gets
    // its turn although it was due in the same pass.
    EXPECT_EQ(calls, (Numbers{1, 3}));
}

TEST_F(Scheduler, AnEntryDiesWithItsNode) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::card);
    QZScheduleRegister(root, 0, scheduleEndless, [&] { calls.push_back(1); });
    passAt(1);
    // The new root replaces the card scene's, and the endless task tied to that node goes with it.
    QZCreateSceneNodeWithType(QZSceneType::menuScene);
    passAt(2);
    EXPECT_EQ(calls, Numbers{1});
}

TEST_F(SceneRoots, TheCurrentTypeIsRefusedButNoTypeNeverIs) {
    const NodeId menu = QZCreateSceneNodeWithType(QZSceneType::menuScene);
    EXPECT_FALSE(QZCreateSceneNodeWithType(QZSceneType::menuScene));
    EXPECT_TRUE(QZSceneIsClear());
    CQZMsgBoxCreateWithString("?");
    EXPECT_FALSE(QZSceneIsClear());

    // Without the reset the old root stays beside the new one, while the scene type moves on and
    // the previous type is remembered.
    QZCreateSceneNodeWithType(QZSceneType::instance_reward, {.bReset = false});
    EXPECT_TRUE(CQZSpriteExists(menu));
    EXPECT_TRUE(QZGameSceneIsBattle());
    EXPECT_EQ(QZGameGetPreSceneType(), QZSceneType::menuScene);

    // Unlike menuScene, this type is accepted twice in a row. The default reset now removes the
    // menu root that survived above.
    EXPECT_TRUE(QZCreateSceneNodeWithType(QZSceneType::teamHelper));
    EXPECT_TRUE(QZCreateSceneNodeWithType(QZSceneType::teamHelper));
    EXPECT_FALSE(CQZSpriteExists(menu));
}

TEST_F(SceneRoots, TheHubAlreadySeesTheNewType) {
    coreHooks->QZEnterMainScene = [&] { calls.push_back(static_cast<int>(QZGameGetNowSceneType())); };
    coreHooks->QZDelNoticeShow = [&] { calls.push_back(0); };
    QZCreateSceneNodeWithType(QZSceneType::battle);
    // The notice is taken down before the hub is entered, and the hub's hook reads 1001, the
    // battle type, so the type is set before the hook is called.
    EXPECT_EQ(calls, (Numbers{0, 1001}));
}

TEST_F(PopupQueue, OpensOneAtATimeLowestFirstOnceAScreenHasAType) {
    queue(Popup::story);
    const PopupKey reward = queue(Popup::loginRewardPush);
    const PopupKey binding = queue(Popup::bind);
    // No scene has been created yet, so frames pass without opening anything.
    queueFrames(2);
    EXPECT_TRUE(calls.empty());

    QZCreateSceneNodeWithType(QZSceneType::menuScene);
    queueFrames(2);
    // An empty key closes nothing: the first popup stays open and the two frames after it bring no
    // other.
    closeYouLayerForDeque({});
    queueFrames(2);
    EXPECT_EQ(calls, Numbers{1});
    for (const PopupKey key : {binding, reward}) {
        closeYouLayerForDeque(key);
        queueFrames(1);
    }
    // Lowest type number first, although story with 12 was queued before the other two.
    EXPECT_EQ(calls, (Numbers{1, 2, 12}));
}

TEST_F(PopupQueue, ABattleHoldsSomeBackAndTheyAreReleasedOnePerFrame) {
    queue(Popup::drawCard);
    QZCreateSceneNodeWithType(QZSceneType::battle);
    queue(Popup::meetBoss);
    const PopupKey story = queue(Popup::story);
    queueFrames(2);
    closeYouLayerForDeque(story);
    // Story is closed and the queue is free, but the other two types are held back for as long as
    // the battle lasts.
    queueFrames(5);
    EXPECT_EQ(calls, Numbers{12});

    QZCreateSceneNodeWithType(QZSceneType::menuScene);
    // Each frame returns one of the two held entries to the queue, and only the third frame opens
    // one.
    queueFrames(2);
    EXPECT_EQ(calls, Numbers{12});
    queueFrames(1);
    EXPECT_EQ(calls, (Numbers{12, 3}));
}

TEST_F(PopupQueue, APopupThatOutlivesAClearingCannotCloseItsKeysNextOwner) {
    QZCreateSceneNodeWithType(QZSceneType::menuScene);
    const PopupKey stale = queue(Popup::bind);
    queueFrames(1);
    clearUIDequeManagerData();
    // Clearing starts the numbers over, so the new entry gets the number of the old. The keys must
    // differ in something else, or closing the stale one would remove story before it opened.
    EXPECT_EQ(queue(Popup::story).number, stale.number);
    closeYouLayerForDeque(stale);
    queueFrames(1);
    EXPECT_EQ(calls, (Numbers{1, 12}));
}

TEST_F(PopupQueue, RemembersTheTypeAndKeyOfTheEntryOpenedLastUntilAClearing) {
    QZCreateSceneNodeWithType(QZSceneType::menuScene);
    const PopupKey story = queue(Popup::story);
    const PopupKey binding = queue(Popup::bind);
    queueFrames(1);
    EXPECT_EQ(lastOpenedPopup().type, Popup::bind);
    EXPECT_EQ(lastOpenedPopup().key, binding);
    closeYouLayerForDeque(binding);
    queueFrames(1);
    EXPECT_EQ(lastOpenedPopup().key, story);
    // Closing it frees the queue, but the entry is still the one opened last.
    closeYouLayerForDeque(story);
    EXPECT_EQ(lastOpenedPopup().type, Popup::story);
    clearUIDequeManagerData();
    EXPECT_FALSE(lastOpenedPopup().key);
}

TEST_F(Dispatch, TheLatestHandlerRunsAndThenTheListeners) {
    // A listener that is named but never registered must not disturb the others.
    addProtListener("nobody.knows");
    addProtListener("spy");
    registerProtListener("spy", [&](MessageView message) { calls.push_back(message.protId()); });
    // No handler is registered for this message yet, and the listener still gets it, which gives
    // the first 14.
    receive(StaminaClockPush{.cdtime = 1});

    // Replaced by the next registration, so -1 never appears. The handler's 2 comes before the
    // listener's 14.
    QZProtRegHandler<StaminaClockPush>([&] { calls.push_back(-1); });
    QZProtRegHandler([&](const StaminaClockPush& push) { calls.push_back(push.cdtime); });
    receive(StaminaClockPush{.cdtime = 2});
    EXPECT_EQ(calls, (Numbers{14, 2, 14}));
}

TEST_F(Dispatch, GivesTheLengthOfEachWholeMessageHandledOrSkippedAndNothingForAnUnfinishedOne) {
    const std::string bytes = encodeMessage(StaminaClockPush{.cdtime = 1}).value();
    EXPECT_EQ(MsgNetOnRecv(bytes), bytes.size());
    // One byte is missing, so nothing is consumed and the caller has to keep the bytes until the
    // rest arrives.
    EXPECT_EQ(MsgNetOnRecv(bytes.substr(0, bytes.size() - 1)), 0u);
    // An id without a template: the id is the third whole number of the head.
    std::string unknown = bytes;
    // The length is given because the text contains zero bytes. In little-endian order the four
    // bytes read as id 13800. The message is skipped by its full length, so the one behind it
    // would still be found.
    unknown.replace(8, 4, std::string("\xe8\x35\0\0", 4));
    EXPECT_EQ(MsgNetOnRecv(unknown), bytes.size());
}

TEST_F(UnlockGate, OnlyOpenFeaturesReachTheirEntries) {
    // Static because the entries are constant function pointers, whose lambdas cannot capture a
    // local. It is cleared for the case that the test runs more than once in a process.
    static Numbers opened;
    opened.clear();
    static constexpr FeatureEntry entries[] = {
        {openShop, [](const FeatureArgs& args) { opened.push_back(*args.goodsId); }},
        {openMenu, [](const FeatureArgs&) { opened.push_back(openMenu); }},
    };
    static constexpr Feature shop{.name = "shop", .entries = entries};
    static constexpr const Feature* features[] = {&shop};
    setGameFeatures(features);
    initUnlockGate();
    // Only the menu gets through: the shop is locked until level 12, and neither 0 nor openScore
    // has an entry in the table.
    for (const int id : Numbers{0, openShop, openMenu, openScore})
        QZgameOpenOneFunction(id, {.goodsId = 1});
    EXPECT_EQ(QZGetFunctionOpenTips(openShop), "达到12级解锁此功能");
    // A feature without an unlock row takes its tip and name from the VIP gate.
    constexpr int skipBattle = 58;
    EXPECT_EQ(QZGetFunctionOpenTips(skipBattle), "达到20级通关此难度\n且开通VIP\n即可跳过战斗");
    EXPECT_EQ(QZGetFunctionOpenVipName(skipBattle), "跳过战斗");
    EXPECT_EQ(QZGetFunctionOpenVipName(openShop), "");

    // The push opens the shop without any change of level, so the same call now reaches its entry
    // with goods 2.
    receive(FeatureOpenedPush{.id = openShop});
    QZgameOpenOneFunction(openShop, {.goodsId = 2});
    EXPECT_EQ(opened, (Numbers{openMenu, 2}));
}

TEST_F(UnlockGate, ABuildingOpensOnlyOnceItsEffectHasBeenShown) {
    initUnlockGate();
    coreHooks->QZOpenHouseHandle = [&](int id) { calls.push_back(id); };
    QZCreateSceneNodeWithType(QZSceneType::battle);
    // The second number tells whether the opening effect was already shown. The boss has 1 and
    // counts as built. The card has 0 and counts as built too, while the guild has to wait for its
    // effect.
    receive(OpenFeaturesReply{.openList = {{openBoss, 1}, {openCard, 0}, {openGuild, 0}}});
    // The effect does not start during a battle, so it is still waiting after these frames.
    queueFrames(3);
    EXPECT_TRUE(QZGetFunctionBuildingState(openBoss));
    EXPECT_TRUE(QZGetFunctionBuildingState(openCard));
    EXPECT_TRUE(QZIsBreakBattleResiltScene());

    EXPECT_TRUE(QZGetBuildingDequeState());

    QZCreateSceneNodeWithType(QZSceneType::menuScene);
    queueFrames(3);
    EXPECT_EQ(calls, Numbers{openGuild});
    EXPECT_FALSE(QZGetBuildingDequeState());
    EXPECT_FALSE(QZIsBreakBattleResiltScene());
    // Starting the effect is not enough. The building counts as open once QZBuildingEffectShowOver
    // reports the end.
    EXPECT_FALSE(QZGetFunctionBuildingState(openGuild));
    QZBuildingEffectShowOver(openGuild);
    EXPECT_TRUE(QZGetFunctionBuildingState(openGuild));
}

TEST_F(Player, OnlyARiseFromAKnownLevelStartsTutorials) {
    initPlayer();
    coreHooks->QZGuideSetStatusWithLevel = [&](int level) { calls.push_back(level); };
    const NodeId bar = CQZSpriteNew();
    CQZAddSpriteToUILayer(bar);
    int redraws = 0;
    playerSignals->changed.subscribe(bar, [&] { ++redraws; });
    // The first 9 only makes the level known, the second changes nothing, and 10 is the one real
    // rise. Each message redraws the bar all the same, and the change of money below makes the
    // fourth redraw.
    for (const int level : {9, 9, 10})
        receive(CharDetailPush{.charLevel = level, .charGold = 3});
    EXPECT_EQ(calls, Numbers{10});
    QZAddGlobalCharMoney(-5);
    EXPECT_EQ(QZGetGlobalCharMoney(), 0);
    EXPECT_EQ(redraws, 4);
    // The subscription belongs to the node, so deleting the node ends it and the next change of
    // money is not counted.
    CQZSpriteDelete(bar);
    QZAddGlobalCharMoney(1);
    EXPECT_EQ(redraws, 4);
    // Level 0 is treated like level 1, and a level above the highest gives -1.
    EXPECT_EQ(QZGetUpgradeExp(0), QZGetUpgradeExp(1));
    EXPECT_EQ(QZGetUpgradeExp(QZGetPlayerMaxLv() + 1), -1);
}

TEST_F(Player, TheAdjustersStopAtZeroAndExperienceBringsLevelsAndLeadership) {
    const auto level = [](int lv) { return meskar_playerlv.playerlv.at(lv); };
    *globalCharData = {.lv = 2, .control = 50, .exp = level(2).exp, .diamond = 3};
    QZAddGlobalCharDiamond(-5);
    EXPECT_EQ(QZGetGlobalCharDiamond(), 0);
    const std::pair<void (*)(int), int (*)()> figures[] = {{QZAddGlobalCharPower, QZGetGlobalCharPower},
                                                           {QZAddGlobalCharControl, QZGetGlobalCharControl}};
    for (const auto& [add, get] : figures) {
        const int before = get();
        add(7);
        EXPECT_EQ(get(), std::max(before + 7, 0));
        add(-1'000'000);
        EXPECT_EQ(get(), 0);
        // Leaves the figure at 50, which the leadership check below starts from.
        add(50);
    }

    // Experience is a running total, so the difference between two rows lifts the character from
    // level 2 straight to 5. Leadership grows by the difference in capacity and not to the new
    // capacity itself.
    QZAddGlobalCharExp(level(5).exp - level(2).exp);
    EXPECT_EQ(QZGetGlobalCharLv(), 5);
    EXPECT_EQ(QZGetGlobalCharControl(), 50 + level(5).capacity - level(2).capacity);
    QZAddGlobalCharExp(-1'000'000);
    // Losing experience stops at zero and does not take the level back.
    EXPECT_EQ(std::pair(QZGetGlobalCharLv(), QZGetGlobalCharExp()), std::pair(5, 0));

    globalCharData->lv = QZGetPlayerMaxLv();
    QZAddGlobalCharExp(1);
    // At the highest level a single point leaves experience at its maximum.
    EXPECT_EQ(QZGetGlobalCharExp(), QZGetGlobalCharMaxExp());
}

TEST_F(Player, AVipCardCountsHoursOnItsLastDay) {
    const auto leave = [](int64_t seconds) {
        // Dates the purchase so that the given number of seconds remains of the seven days.
        globalCharData->charWeekVipBuyTime = CQZUtilGetServerTime() - 7 * 86400 + seconds;
    };
    EXPECT_EQ(QZGetWeekVipEndTime(), VipTimeLeft{});
    // One second more than a day counts as 2 days, since a started unit is counted whole. Below a
    // day the count is in hours, so 22.5 hours give 23, unless days are asked for, which gives 1.
    leave(86401);
    EXPECT_EQ(QZGetWeekVipEndTime(), (VipTimeLeft{2, false}));
    leave(22 * 3600 + 1800);
    EXPECT_EQ(QZGetWeekVipEndTime(), (VipTimeLeft{23, true}));
    EXPECT_EQ(QZGetWeekVipEndTime(VipTimeUnit::days), (VipTimeLeft{1, false}));
}

TEST_F(Borders, AScreenThatAddsThemAgainLeavesOnePairAndNothingBehind) {
    QZAddBorder();
    const size_t nodes = host::scene::nodeCount();
    QZAddBorder();
    QZAddBorder();
    EXPECT_EQ(CQZGetBarLayerChildCount(), 1);
    // Counts the nodes of the whole scene, so a removed pair that left a child behind would show
    // even though the bar layer holds a single child.
    EXPECT_EQ(host::scene::nodeCount(), nodes);
}

TEST_F(Utilities, TheSplittersDifferInAnEmptyLastPiece) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(QZUtilStringSplit("a||b|", '|'), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(QZUtilStringSplit2("a||b|", '|'), (Pieces{"a", "", "b"}));
    EXPECT_EQ(QZUtilStringSplit("", '|'), Pieces{""});
    EXPECT_EQ(QZUtilStringSplit2("", '|'), Pieces{});
    // Only the empty piece behind the last separator is dropped, and the one before it stays.
    EXPECT_EQ(QZUtilStringSplit2("|", '|'), Pieces{""});
}

TEST_F(Utilities, NamesAreCheckedByWidthAndSymbol) {
    // Six wide characters just fit, and a single letter more is too much.
    EXPECT_EQ(QZUtilValidName("一二三四五六"), NameCheck::valid);
    EXPECT_EQ(QZUtilValidName("一二三四五六x"), NameCheck::tooWide);
    EXPECT_EQ(QZUtilValidSpecialSymbolName("桃园"), NameCheck::valid);
    // The full-width colon is refused as well, not only the space and the tab.
    for (const char* name : {"桃 园", "桃\t园", "桃：园"})
        EXPECT_EQ(QZUtilValidSpecialSymbolName(name), NameCheck::specialSymbol) << name;
}

TEST_F(Utilities, AFindAndAWeightedPickCountPositionsFromOne) {
    // The first of two equal values is reported.
    EXPECT_EQ(QZToolTableFind(Numbers{5, 7, 7}, 7), 2u);
    EXPECT_FALSE(QZToolTableFind(Numbers{5, 7}, 6));

    // Positions start at one, so slot 0 must stay empty. Weights 1, 0 and 3 give position 3 three
    // quarters of 4000 picks, hence 3000, and position 2 with weight 0 none.
    int picks[4] = {};
    for (int i = 0; i < 4000; ++i)
        ++picks[QZRandomOne(Numbers{1, 0, 3}).value()];
    EXPECT_EQ(picks[0], 0);
    EXPECT_EQ(picks[2], 0);
    EXPECT_NEAR(picks[3], 3000, 150);
    EXPECT_FALSE(QZRandomOne({}));
}

TEST_F(Utilities, AChanceInAHundredDrawsOneOfAHundredAndOneNumbers) {
    int zeroRate = 0;
    for (int i = 0; i < 10100; ++i) {
        zeroRate += QZUtilRandIn100(0);
        EXPECT_TRUE(QZUtilRandIn100(100));
        EXPECT_FALSE(QZUtilRandIn100(-1));
    }
    // The draw is from 0 to 100, and a chance of 0 still succeeds when 0 is drawn. That is 10100 /
    // 101 = 100 times on average.
    EXPECT_NEAR(zeroRate, 100, 40);
    // The sum exceeds a 32-bit int, so it has to be added up in a wider type.
    EXPECT_EQ(QZTabSum(Numbers{1'500'000'000, 1'500'000'000}), 3'000'000'000);
    EXPECT_TRUE(QZIsInteger(-3));
    EXPECT_FALSE(QZIsInteger(1166.6666666666665));
}

TEST_F(Utilities, AShuffleRepeatsNothingAndAMergePrefersItsSecondMap) {
    const Numbers all{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(QZShuffle(all, 3).size(), 3u);
    // Asking for more than there is gives every element once.
    const Numbers shuffled = QZShuffle(all, 99);
    EXPECT_NE(shuffled, all);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, all));

    using Map = std::map<int, char>;
    const Map first{{1, 'a'}, {2, 'a'}};
    const Map second{{2, 'b'}, {3, 'b'}};
    // Key 2 is in both maps and takes its value from the second. The difference below keeps only
    // the keys that the second map lacks.
    EXPECT_EQ(QZUtilMerge(first, second), (Map{{1, 'a'}, {2, 'b'}, {3, 'b'}}));
    EXPECT_EQ(QZUtilDiffSet(first, second), (Map{{1, 'a'}}));
}

TEST_F(Utilities, TheCharacterLookupsStayMirroredAndAskOnlyOnAMiss) {
    QZSetConnId_CharId(7, 70);
    QZSetConnId_CharId(8, 80);
    QZSetConnId_CharId(7, 71);
    // Character 7 has moved from connection 70 to 71 by now. Removing the outdated connection must
    // not take the character offline.
    QZRemoveConnId_CharId(70);
    EXPECT_EQ(QZGetConnId(7), 71);
    EXPECT_EQ(QZGetCharId(71), 7);
    QZRemoveConnId_CharId(80);
    EXPECT_FALSE(QZCharIsOnline(8));
    EXPECT_EQ(QZGetOnlineChars("test"), (std::map<int, int>{{7, 71}}));

    EXPECT_FALSE(QZGetCharIdFromName("赵云"));
    // Notes every question in the list and answers 5. The second lookup of the same name is
    // answered from memory, so one entry remains, and the way from id to name is filled along with
    // it.
    coreHooks->QZCharGetCharIdByName = [this](const std::string&) { return calls.emplace_back(5); };
    EXPECT_EQ(QZGetCharIdFromName("赵云"), 5);
    EXPECT_EQ(QZGetCharIdFromName("赵云"), 5);
    EXPECT_EQ(QZGetNameFromCharId(5), "赵云");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Utilities, ABorderColumnCoversItsHeightAndEndsOnAFlatPicture) {
    // Only the picture size matters here, so the text width and pages are stubs.
    struct BorderMedia : host::Media {
        double height = 0;
        std::optional<Size> pictureSize(const std::string&) override { return Size{40, height}; }
        double advance(char32_t, double) override { return 0; }
        std::unique_ptr<host::Page> openPage(const std::string&, double) override { return nullptr; }
    } media;
    // 1136 needs four pictures of 300, as three reach only 900. A picture of height 0 would never
    // fill the column, so it has to end after one.
    for (const auto& [height, pictures] : {std::pair{300.0, 4u}, std::pair{0.0, 1u}}) {
        media.height = height;
        // Replaces the scene that the fixture opened. The fixture closes once more at the end, so
        // closing a closed scene has to be allowed.
        host::scene::open(media);
        const size_t before = host::scene::nodeCount();
        QZCreateBorder(CQZLayerNode(Layer::Bar), {}, Anchor::bottomRight, false, 1136);
        EXPECT_EQ(host::scene::nodeCount() - before, pictures);
        host::scene::close();
    }
}

TEST_F(Utilities, EachChannelHasItsPaymentPortUnlessTheServerNamesOne) {
    // Channel 115 adds a port, 101 adds nothing and 110 adds a path. In the last case the address
    // already has a port, which wins over the channel's.
    EXPECT_EQ(paymentAddress("https://pay.example", 115), "https://pay.example:12111/");
    EXPECT_EQ(paymentAddress("https://pay.example", 101), "https://pay.example/");
    EXPECT_EQ(paymentAddress("https://pay.example", 110), "https://pay.example/test/");
    EXPECT_EQ(paymentAddress("http://127.0.0.1:8000", 115), "http://127.0.0.1:8000/");
}

TEST_F(HostLayers, AnEffectIsPlayedByItsIdAndAnIdWithoutARowIsOnlyLogged) {
    std::vector<std::string> lines;
    setLogSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // 0 and -1 mean no sound and are passed over without a log line, like the id that does have a
    // row.
    for (const int id : {0, -1, meskar_animconf.sound.front().id})
        QZAudioSoundPlaying(id);
    QZAudioSoundLoadingAlwaySounds();
    QZAudioMusicPlaying(1);
    EXPECT_TRUE(lines.empty());
    QZAudioSoundPlaying(99999);
    // The sink refers to the local list, so it is removed before that list goes out of scope.
    setLogSink({});
    EXPECT_EQ(lines, std::vector<std::string>{"【Warning】播放声效所带id查找为空,id=99999"});
}

TEST_F(HostLayers, ATapCatcherCallsOnlyItsLatestCallbackAndNothingBeforeOne) {
    const NodeId catcher = QZStandbyCreate();
    CQZAddSpriteToPopupLayer(catcher, 2);
    const auto tap = [] {
        host::scene::touchBegan({320, 480});
        host::scene::touchEnded({320, 480});
    };
    // No callback is set yet, and the tap must pass without effect.
    tap();
    QZStandbySetSelector(catcher, [this] { calls.push_back(1); });
    QZStandbySetSelector(catcher, [this] { calls.push_back(2); });
    tap();
    EXPECT_EQ(calls, Numbers{2});
}

TEST_F(HostLayers, ARetainedPictureIsKeptWithNoNodeShowingItUntilReleased) {
    using Names = std::unordered_set<std::string>;
    QZLoadAddImageTabToRetain({"newRes/np/loading.png", "newRes/np/trans_4.png"});
    // From here one picture is held by a node as well, the other only by the retain list. The
    // release drops the second and leaves the one still shown.
    CQZAddSpriteToUILayer(CQZSpritePictureCreate("newRes/np/trans_4.png"));
    EXPECT_EQ(host::scene::picturesInReach(), (Names{"newRes/np/loading.png", "newRes/np/trans_4.png"}));
    QZReleaseCacheImage({"newRes/np/loading.png", "newRes/np/trans_4.png"});
    EXPECT_EQ(host::scene::picturesInReach(), Names{"newRes/np/trans_4.png"});
}

TEST_F(HostLayers, ALoadingTipIsOneOfTheTipRows) {
    std::set<std::string> tips;
    for (const auto& row : Help_text.Sheet1)
        tips.insert(row.Help_text);
    // The tip is drawn at random, so one draw would say little.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_TRUE(tips.contains(QZGetRandomHelpText()));
}

} // namespace
