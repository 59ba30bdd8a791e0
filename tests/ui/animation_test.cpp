/*
 * Plays named animation sequences and the reel on a simulated clock and checks where nodes end up
 * and how often callbacks run. A typical test fills or rebuilds an entry through conf_animation,
 * binds a name that its steps call to a lambda, starts the sequence on a node with
 * QZSpriteAnimation, and then advances time with game.step, in milliseconds. The table of entries
 * is shared state that tests change in place; one test shows that restoring a game state snapshot
 * puts it back.
 */
#include "ui/toolkit_fixture.h"

#include <algorithm>
#include <map>

#include "base/game_state.h"
#include "ui/level_up.h"
#include "ui/reel.h"

namespace {

TEST_F(Toolkit, StartUpBindsEveryCallbackAndANewNameIsReported) {
    EXPECT_EQ(unboundAnimationCallbacks(), std::vector<std::string>{});
    conf_animation("greeting") = {Anim::callNamed("onGreeted")};
    // The name is reported although the sequence was never played, so the list comes from the
    // table itself. The empty list above shows that this name can only stem from the new entry.
    EXPECT_EQ(unboundAnimationCallbacks(), std::vector<std::string>{"onGreeted"});
}

TEST_F(Toolkit, StepsKeepTheirNumbersWhenOneIsDisabled) {
    NodeId called;
    bindAnimationCallback("onArrived", [&](NodeId node) { called = node; });
    // The callback waits for step 3, the move of one second, so it is still silent at 900 ms and
    // has run by 1100 ms. Steps count from one: step 2 is the move by 500, and with it disabled y
    // ends at 10, not 510.
    conf_animation("walk") = {Anim::moveByY(10, 0.1), Anim::moveByY(500, 0.1), Anim::moveByX(40, 1),
                              Anim::callNamed("onArrived").after(3)};
    conf_animation("walk").step(2).enable = false;
    QZSpriteAnimation(root, "walk");
    // An unknown name must neither fail nor disturb the walk that already runs on the same node.
    QZSpriteAnimation(root, "no such sequence");
    game.step(900);
    EXPECT_FALSE(called);
    game.step(200);
    EXPECT_EQ(called, root);
    EXPECT_NEAR(CQZGetSpritePosition(root).y, 10, 1e-6);
}

TEST_F(Toolkit, AScreenSlidesInFromTheRightToWhereItWas) {
    QZSceneCreateMoveAnimation(root);
    // The node is hidden right after the call. By 60 ms it shows, still over 200 points to the
    // right, and by 300 ms it is back at x 0.
    EXPECT_FALSE(CQZSpriteIsVisible(root));
    game.step(60);
    EXPECT_TRUE(CQZSpriteIsVisible(root));
    EXPECT_GT(CQZGetSpritePosition(root).x, 200);
    game.step(240);
    EXPECT_NEAR(CQZGetSpritePosition(root).x, 0, 1e-6);
}

TEST_F(Toolkit, ARebuiltEntryPlaysWithItsNewFigures) {
    int arrivals = 0;
    bindAnimationCallback("LRTBeastDoorKeyEffectOver", [&] { ++arrivals; });
    conf_animationBeastDoorKey({540, 720});
    const NodeId key = _uiCreateNode(root);
    QZSpriteAnimation(key, "BeastDoorKey");
    game.step(500);
    // The way to (540, 720) is 900 points long, since 540² + 720² = 900², and so takes one second.
    // Half of it is done after 500 ms, which puts x at 270.
    EXPECT_NEAR(CQZGetSpritePosition(key).x, 270, 1) << "900 points a second";
    game.step(1480);
    // 1980 ms have passed here and 2000 ms after the next step, so the callback is pinned to a
    // window of 20 ms.
    EXPECT_EQ(arrivals, 0);
    game.step(20);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Toolkit, ARebuiltEntryGoesBackWithTheStates) {
    const auto offsets = [] {
        std::vector<double> figures;
        for (const AnimationStep& step : conf_animation("BeastDoorKey").steps)
            figures.insert(figures.end(), {step.action.offset, step.action.offset2});
        return figures;
    };
    const std::vector<double> built = offsets();
    const GameStateSnapshot kept = takeGameStateSnapshot();
    conf_animationBeastDoorKey({540, 720});
    conf_animation("walk") = {Anim::moveByY(10, 0.1)};
    // Had the rebuild left the figures as they were, the comparison after the restore would prove
    // nothing.
    ASSERT_NE(offsets(), built);
    ASSERT_TRUE(restoreGameState(kept));
    EXPECT_EQ(offsets(), built);
    // This entry was filled after the snapshot, so the restore has to take its steps away again.
    EXPECT_TRUE(conf_animation("walk").steps.empty());
}

TEST_F(Toolkit, EndlessStepsOfNoLengthDoNotHang) {
    for (const char* name : {"equip_frame_light", "equip_frame", "equip_xunwo"}) {
        const NodeId node = _uiCreateNode(root);
        QZSpriteAnimation(node, name);
        // A repeat that takes no time could loop forever within one tick, so coming back from this
        // call is part of the check.
        game.step(1600);
        EXPECT_EQ(CQZGetSpriteOpacity(node), 0) << name;
    }
}

TEST_F(Toolkit, ABattlePromptStretchesFlatAsItGoesAndTheSwirlTurnsByItsOwnFigures) {
    const NodeId prompt = _uiCreateNode(root);
    CQZSpriteSetContentSize(prompt, {100, 100});
    QZSpriteAnimation(prompt, "batPrewarPrompt1");
    game.step(680);
    const Rect flat = CQZSpriteGetWorldBox(prompt);
    EXPECT_GT(flat.width, 250);
    EXPECT_LT(flat.height, 60);

    const AnimationStep& turn = conf_animation("equip_xunwo").step(2);
    EXPECT_NEAR(turn.action.duration, op_frame / 1000, 1e-12);
    // The figure is 385 spread over 18 frames of op_frame milliseconds. Multiplied by the duration
    // of one frame it gives -385 / 18, about -21.4, whatever op_frame is.
    EXPECT_NEAR(turn.action.offset, -385 / (18 * op_frame / 1000), 1e-6);
    EXPECT_EQ(turn.times, 0);
}

TEST_F(Toolkit, TheSequencesThatAFlowWaitsForCallBackOnce) {
    const std::pair<const char*, const char*> cases[] = {{"menuSceneMove", "LQZsceneMoveStopCall"},
                                                         {"menuSceneBoxMove", "LQZmenuSceneOpenBoxTouch"},
                                                         {"openHouseCall", "QZOpenHousecallback"},
                                                         {"batCharEnterScene2", "LQZBatAnimCharEnterSceneCallBack"},
                                                         {"batCharBuffAfter", "LQZBatAnimCharBuffAfterCallBack2"},
                                                         {"instance_rewards", "QZShowLvUpAnimation"},
                                                         {"instance_rewards_lvup_right", "QZShowLvUpAnimationEnd"},
                                                         {"petBox", "LQZPetEffectBoxOpenCall"},
                                                         {"bossAppear_1", "LQZBossAppearEnd"}};
    std::map<std::string, int> calls;
    for (const auto& [sequence, callback] : cases) {
        // The lambda keeps a reference into the map, which stays valid because std::map does not
        // move its elements on insertion. The lookup also creates the zero count, so a callback
        // that never runs still fails the check below.
        bindAnimationCallback(callback, [&count = calls[sequence]] { ++count; });
        QZSpriteAnimation(_uiCreateNode(root), sequence);
    }
    game.step(12000);
    for (const auto& [sequence, count] : calls)
        EXPECT_EQ(count, 1) << sequence;
}

TEST_F(Toolkit, TheLevelUpEffectRemovesItselfAndCallsBackOnce) {
    int ended = 0;
    bool paused = false;
    toolkitHooks->CQZGuideOnSpritePause = [&] { paused = true; };
    QZLevelupEffectCreate([&] { ++ended; });
    EXPECT_TRUE(paused);
    EXPECT_TRUE(game.runUntil([] { return isOnScreen("等级提升"); }));
    EXPECT_EQ(ended, 0);
    game.step(3000);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CQZGetMsgBoxLayerChildCount(), 0);
}

TEST_F(Toolkit, ALevelUpEffectRemovedDuringItsBurstBuildsNothingMore) {
    int ended = 0;
    // Counted before the effect exists, so an equal count after the reset means that none of its
    // nodes is left.
    const size_t nodes = host::scene::nodeCount();
    QZLevelupEffectCreate([&] { ++ended; });
    game.step(40);
    CQZResetMsgBoxLayer();
    EXPECT_EQ(host::scene::nodeCount(), nodes);
    game.step(3000);
    // The caller is still told of the end, exactly once, although the effect's nodes were removed
    // early.
    EXPECT_EQ(ended, 1);
}

TEST_F(Toolkit, TheReelStopsOnItsTargetOnceItHasSlowedDown) {
    const std::vector<std::string> texts{"甲", "乙", "丙", "丁", "戊"};
    // Targets count from one: with five texts 0 and 6 are refused, and 4 means the fourth text.
    EXPECT_FALSE(QZRollPlateCreate(root, texts, 0, {}));
    EXPECT_FALSE(QZRollPlateCreate(root, texts, 6, {}));

    int stops = 0;
    // This reel is removed at once. Its callback adds 100, so a late call from it could not pass
    // for the single stop expected below.
    _uiRemoveFromParent(QZRollPlateCreate(root, texts, 1, [&] { stops += 100; }));
    const NodeId window = QZRollPlateCreate(
        root, texts, 4, [&] { ++stops; }, screenCentre);
    // While a reel is up, a second request returns the same window, and its target of 2 does not
    // replace the 4.
    EXPECT_EQ(QZRollPlateCreate(root, texts, 2, {}), window);
    game.step(5900);
    EXPECT_EQ(stops, 0) << "the removed reel's motion must not drive this one too";
    game.step(8000);
    EXPECT_EQ(stops, 1);

    const auto sightings = host::scene::sightings();
    const auto target = std::ranges::find(sightings, "丁", &host::scene::Sighting::text);
    ASSERT_NE(target, sightings.end());
    EXPECT_NEAR(target->box.centre().y, screenCentre.y, 4);
}

} // namespace
