#include <gtest/gtest.h>

#include "host/bridge/layers.h"
#include "host/platform/platform.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/exit_dialog.h"

TEST(ExitDialog, OkQuitsAlsoBeforeAnyLogin) {
    TestGame game;
    game.launch();
    playJourney(game, "back");
    EXPECT_FALSE(host::platform::exitRequested());
    playJourney(game, "tap newRes/nb/word/queren.png");
    EXPECT_TRUE(host::platform::exitRequested());
}

TEST(ExitDialog, ItsDestructorForgetsItsOwnBoxAlone) {
    constexpr const char* question = "亲爱的主公，你要离开了吗？";
    TestGame game;
    game.launch();
    playJourney(game, "back");
    // Another node's end leaves the box known: the back key still closes it.
    QZExitDestructor(NodeId{1});
    playJourney(game, "back");
    EXPECT_FALSE(isOnScreen(question));

    // A host that clears the layer ends the box, and the back key opens a new one rather than closing a dead one.
    playJourney(game, "back");
    CQZResetMsgBoxLayer();
    EXPECT_FALSE(isOnScreen(question));
    playJourney(game, "back");
    EXPECT_TRUE(isOnScreen(question));
}
