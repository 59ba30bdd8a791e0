/*
 * Tests the tutorial guides against a test server, from the progress text that the server keeps to
 * the overlay that the player taps. Progress is written as "guide,step", and step 0 means
 * finished. Most tests log in with one guide at a chosen step, cause events or play a scripted
 * journey, and compare the steps that the client has reported since the last look. The last part
 * plays guides 5 to 10 through to their end with one shared test.
 */
#include <gtest/gtest.h>

#include "core/network.h"
#include "host/bridge/scene.h"
#include "host/scene/driver.h"
#include "model/tutorial/guide.h"
#include "model/tutorial/guide_overlay.h"
#include "protocol/messages/function_open.h"
#include "protocol/messages/guide.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;
using Reports = std::vector<std::string>;

class GuideTest : public testing::Test {
protected:
    /// Logs in a player who is through with the tutorial, but for one guide that the server has at a step.
    void logInWith(const std::string& progress, StartingSave save = StartingSave::Rookie) {
        game.logIn(save);
        // Stores the wanted progress on the server, as the client itself would report it. It must
        // arrive before QZGuideInitData asks for the list, and it is cleared from the record so
        // that the first reports() does not return it.
        QZNetSendProt(GuideStepRequest{.newcode = progress});
        game.settle();
        game.server().clearReceived();
        QZGuideInitData();
        game.step(1000);
    }

    /// What has been reported since the last call.
    Reports reports() {
        // Requests still on their way have to arrive before they are read. Clearing afterwards is
        // what makes each call return only the news, so a second call in a row gives an empty
        // list.
        game.settle();
        Reports codes;
        for (const GuideStepRequest& request : game.sent<GuideStepRequest>())
            codes.push_back(request.newcode);
        game.server().clearReceived();
        return codes;
    }

    void play(std::string_view lines) { playJourney(game, lines, "guide"); }

    TestGame game;
};

// The key step of guide 2 lies between the two logins: at 12 it goes back to step 1, at 13 it
// counts as finished and guide 3 begins.
TEST_F(GuideTest, AnInterruptedGuideStartsAgainUnlessItIsPastItsKeyStep) {
    logInWith("2,12");
    EXPECT_EQ(reports(), Reports{"2,1"});
    logInWith("2,13");
    EXPECT_EQ(reports(), (Reports{"2,0", "3,1"}));
    play("see 靠升星来突破");
}

TEST_F(GuideTest, NothingStartsBeforeTheListAndMalformedEntriesAreSkipped) {
    game.logIn(StartingSave::Rookie);
    // The refused request leaves the client without a list, so starting guide 4 must report
    // nothing.
    game.server().refuseNext(1, GuideProgressRequest::protId);
    QZGuideInitData();
    game.settle();
    QZGuideActiveGuide(4);
    EXPECT_EQ(reports(), Reports{});

    // The empty entry, x,1, 7 and 4,-3 are passed over without spoiling the rest. The two good
    // entries remain: the largest 32-bit id at a step without data, and guide 1 as finished.
    game.push(GuideProgressReply{.newGuidestr = "|x,1|7|4,-3|2147483647,5|1,0", .result = 0});
    game.step(500);
    EXPECT_EQ(reports(), Reports{});
    EXPECT_FALSE(isOnScreen("徐庶"));

    // A guide at a step that the data lacks finishes when it is moved on, or reached at once; a finished one stays.
    QZGuideNextStep(2147483647);
    QZGuideNextStep(1);
    EXPECT_EQ(reports(), Reports{"2147483647,0"});
    game.push(GuideProgressReply{.newGuidestr = "2147483646,5|1,0", .result = 0});
    game.step(500);
    reports();
    QZGuideReachGuide(2147483646);
    // The second call must add nothing, as the first has already finished the guide; the single
    // report below checks this.
    QZGuideReachGuide(2147483646);
    QZGuideReachGuide(1);
    EXPECT_EQ(reports(), Reports{"2147483646,0"});
}

TEST_F(GuideTest, GuidesStartOnceByTheirRulesAndOneGivesWayToTheNext) {
    game.logIn(StartingSave::New);
    game.step(1000);
    EXPECT_EQ(reports(), Reports{"1,1"});

    play("tap 领取奖励\ntap 确认\nsee 黄巾贼已经杀到");

    // None of these three events may start a guide or move guide 1 on.
    QZGuideSetStatusWithDup(40001, GuideStageState::opened);
    QZGuideSetStatusWithLevel(1000); // the battle-speed guide names level 999, which must be met exactly
    QZGuideTargetEventHandler(GuideTargetId::startBattle);
    EXPECT_EQ(reports(), Reports{});

    // The start of the new guide is reported before the end of the one that gives way: 9,1 comes
    // ahead of 1,0.
    game.push(FeatureOpenedPush{.id = 31});
    EXPECT_EQ(reports(), (Reports{"9,1", "1,0"}));
    QZGuideNextStep(9);
    // The same opening that started guide 9 now starts guide 8, because 9 has had its turn.
    QZGuideSetStatusWithOpenId(31);
    EXPECT_EQ(reports(), (Reports{"8,1", "9,0"}));
}

TEST_F(GuideTest, AGuideWithALevelAndAStageNeedsBothInEitherOrder) {
    // Refuses the real list and pushes one in which guides 1 and 2 are finished and guide 11 does
    // not appear, so that only the conditions of guide 11 decide.
    const auto logInWithoutGuide11 = [this](StartingSave save) {
        game.logIn(save);
        game.server().refuseNext(1, GuideProgressRequest::protId);
        QZGuideInitData();
        game.settle();
        game.push(GuideProgressReply{.newGuidestr = "1,0|2,0", .result = 0});
        game.server().clearReceived();
    };
    logInWithoutGuide11(StartingSave::Rookie);
    // The stage comes first here, and level 11 is still too low. With the veteran's save below,
    // level 10 fails as well and 13 succeeds.
    QZGuideSetStatusWithDup(40011, GuideStageState::passed);
    QZGuideSetStatusWithLevel(11);
    EXPECT_EQ(reports(), Reports{});

    logInWithoutGuide11(StartingSave::Veteran);
    QZGuideSetStatusWithLevel(10);
    EXPECT_EQ(reports(), Reports{});
    QZGuideSetStatusWithLevel(13);
    EXPECT_EQ(reports(), Reports{"11,1"});
    play("see 三种难度\nwait 500\nshot stars\ntap 320 480\ntap 320 480");

    logInWithoutGuide11(StartingSave::Veteran);
    // The reverse order: no level is announced this time, and the stage alone completes the pair.
    QZGuideSetStatusWithDup(40011, GuideStageState::passed);
    EXPECT_EQ(reports(), Reports{"11,1"});
}

TEST_F(GuideTest, AnExtraTargetCompletesItsOwnStepOnly) {
    logInWith("10,1", StartingSave::Veteran);
    QZGuideNextStep(10);
    // The entry belongs to a later step, so the guide must stay at the building. Two lines on, at
    // the step of the study button, the same event finishes the guide although that button was
    // never tapped.
    QZGuideTargetEventHandler(GuideTargetId::skillUpgradeEntry);
    EXPECT_EQ(QZGuideGetTargetIdByGuideId(10), GuideTarget(GuidePrefix::building, 10));

    QZGuideNextStep(10);
    EXPECT_EQ(QZGuideGetTargetIdByGuideId(10), GuideTarget(GuideTargetId::studyButton));
    QZGuideTargetEventHandler(GuideTargetId::skillUpgradeEntry);
    EXPECT_FALSE(QZGuideGetTargetIdByGuideId(10));
    // There is no 10,1 in front: taking up a guide at step 1, where the server already has it,
    // sends nothing.
    EXPECT_EQ(reports(), (Reports{"10,2", "10,3", "10,0"}));
}

TEST_F(GuideTest, ANumberedTargetMovesANamedOneStaysAndBothGoWithTheirNode) {
    const NodeId first = CQZSpriteNew();
    const NodeId second = CQZSpriteNew();
    const GuideTarget named(GuidePrefix::task, 12);
    for (const NodeId node : {first, second})
        QZGuideRegTargetWithObjId(node, GuideTargetId::startBattle);
    // Registered on both nodes, the numbered target ends up on the later one. The text 51 finds
    // the same target as the constant.
    EXPECT_EQ(guideNodeOf(GuideTarget("51")), second);
    for (const NodeId node : {first, second})
        QZGuideRegTargetWithObjId(node, named);
    EXPECT_EQ(guideNodeOf(named), first);
    // A node holds one target at a time: offering the named one to the second node took
    // startBattle off it, even though the name stayed with the first.
    EXPECT_FALSE(guideNodeOf(GuideTargetId::startBattle));
    CQZSpriteDelete(first);
    // The second node does not step in as a replacement once the first is deleted.
    EXPECT_FALSE(guideNodeOf(named));
}

TEST_F(GuideTest, WhatWaitsForADialogueRunsOnceWhenItCloses) {
    logInWith("4,1");
    int runs = 0;
    // True means that a dialogue is open and the callback has been kept for its end. After the two
    // taps it has run exactly once, and with no dialogue open the call returns false.
    EXPECT_TRUE(QZGuideGetPicShowStatus([&] { ++runs; }));
    play("shot fourth-slot\ntap 320 480\ntap 320 480");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(reports(), Reports{"4,0"});
    EXPECT_FALSE(QZGuideGetPicShowStatus([&] { ++runs; }));
}

TEST_F(GuideTest, TheOverlayGivesWayToBoxesPausesAndTargetsOutOfReach) {
    logInWith("1,1");
    play("tap 320 480 until 率军出城\nnot tap 升级");
    CQZMsgBoxCreateWithString("且慢");
    play("not see 率军出城\ntap 确定\nsee 率军出城");
    CQZGuideOnSpritePause();
    play("wait 500\nnot see 率军出城 within 0");
    CQZGuideOnSpriteResume();
    play("see 率军出城");

    const NodeId target = guideNodeOf(GuideTargetId::campaignButton);
    const Point place = CQZGetSpritePosition(target);
    // For CQZButtonEnable, true is the mishap and false the repair, the opposite way round from
    // CQZSpriteVisible. The third mishap moves the target off the screen.
    const Callback mishaps[] = {[&] { CQZSpriteVisible(target, false); }, [&] { CQZButtonEnable(target, true); },
                                [&] {
                                    CQZSetSpritePosition(target, {-500, 0});
                                }};
    for (const Callback& mishap : mishaps) {
        mishap();
        // With the target out of reach the overlay must let other buttons be tapped again; earlier
        // in this test the same button was blocked.
        EXPECT_TRUE(tapPointOf({.name = "升级"}));
        play("not see 率军出城");
        // Undoes all three mishaps in each round, whichever one happened, so that the next starts
        // from a reachable target.
        CQZSpriteVisible(target, true);
        CQZButtonEnable(target, false);
        CQZSetSpritePosition(target, place);
        play("see 率军出城");
    }
}

TEST_F(GuideTest, ItsTappingHandDoesNotKeepAPlayerWhoReadsAtTheFullFrameRate) {
    logInWith("1,1");
    play("tap 320 480 until 率军出城\nwait 1000");
    // Draws what is still pending, so that the count below begins with a settled scene.
    game.screen().drawScene();
    int framesNeeded = 0;
    int framesDrifted = 0;
    game.afterFrame = [&] {
        // Counts the frames that ask for a full draw or an animation. None may do so in the two
        // seconds, while the drift counter must rise to show that the hand does still move.
        framesNeeded += host::scene::needsDraw() || host::scene::isAnimating();
        framesDrifted += host::scene::hasDrifted();
        game.screen().drawScene();
    };
    game.step(2000);
    // The callback refers to local counters, so it is taken off before they go out of scope.
    game.afterFrame = {};
    EXPECT_EQ(framesNeeded, 0);
    EXPECT_GT(framesDrifted, 0);
}

// The link is lost twice. During the dialogue, two taps are still enough to close it, so it was
// not queued a second time. At a later step, the guide goes back to its first dialogue and can be
// followed again.
TEST_F(GuideTest, ALostLinkStartsTheGuideAgainAndTellsItsDialogueOnce) {
    logInWith("1,1");
    play(R"(see 黄巾贼已经杀到
            server drop
            wait 3000
            tap 320 480
            tap 320 480
            see 率军出城
            tap 征战
            see 就从这一章开始
            server drop
            see 黄巾贼已经杀到
            tap 320 480 until 率军出城
            tap 征战
            see 就从这一章开始)");
}

TEST_F(GuideTest, AGuideFollowsTheOpeningOfItsBuilding) {
    // Guide 1 is finished but the save is new, so the building is still closed. The pushed message
    // 9103 opens it in the middle of play, and guide 10 must then lead to it and report step 3
    // after the tap.
    logInWith("1,0", StartingSave::New);
    play(R"(tap 领取奖励
            tap 确认
            tap 征战
            server push 9103 {"id": 10}
            tap 320 900 until 名师就在这里 within 20000
            shot opened
            tap guide/ripple.png
            sent 3502 {"newcode": "10,3"})");
}

// The id chooses the guide to log in with, the report expected at the end and the name given to
// the journey.
struct LaterGuide {
    int id;
    const char* journey;
};

class LaterGuideTest : public GuideTest, public testing::WithParamInterface<LaterGuide> {};

TEST_P(LaterGuideTest, CanBeTappedToItsEnd) {
    const std::string id = std::to_string(GetParam().id);
    logInWith(id + ",1", StartingSave::Veteran);
    playJourney(game, GetParam().journey, "guide-" + id);
    // The id is spliced into the expected message: for guide 5 it reads {"newcode": "5,0"}, the
    // report that the guide is finished. The hand must be gone as well.
    play(R"(sent 3502 {"newcode": ")" + id + R"(,0"})");
    play("not see guide/hand.png");
}

// Each journey starts at step 1 of its guide with the veteran's save and has to tap up to the last
// step, since the test expects the finishing report right after it.
constexpr LaterGuide laterGuides[] = {
    {5, R"(tap 320 480
            tap 320 480
            tap 征战
            tap 第十章
            tap 新开启
            tap 简单
            tap 320 900 until 请这位豪杰
            shot assist
            tap 游侠
            see 开始战斗)"},
    {6, R"(tap 320 480 until 回到主城
            tap 主城
            tap 更多
            tap 炼化炉
            see 放入用不上的武将
            shot slot
            tap guide/ripple.png)"},
    {7, R"(tap 320 480 until 回到主城
            tap 主城
            tap 更多
            see 点击「碎片」
            wait 300
            shot box
            tap 碎片)"},
    {8, R"(tap 320 480 until 回到主城
            tap 主城
            tap 更多
            tap 装备
            see 先选出一位武将
            tap guide/ripple.png
            see 就选这一位
            tap 吕布
            see 点击空位
            shot slot
            tap guide/ripple.png)"},
    {9, R"(see 高塔开门
            tap 320 480
            tap 320 480)"},
    {10, R"(tap 320 480
            tap 320 480
            not see guide/hand.png
            drag 600 400 20 400
            drag 600 400 20 400
            drag 600 400 20 400
            see 名师就在这里
            shot building
            tap guide/ripple.png
            see 向名师求教
            shot study
            tap 修行)"},
};

// Names each case by its guide, so guide 5 runs as Guides/LaterGuideTest.CanBeTappedToItsEnd/5.
// Two entries with one id would clash, as these names must be unique.
INSTANTIATE_TEST_SUITE_P(Guides, LaterGuideTest, testing::ValuesIn(laterGuides),
                         [](const auto& each) { return std::to_string(each.param.id); });

} // namespace
