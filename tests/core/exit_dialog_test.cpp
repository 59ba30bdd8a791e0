#include <gtest/gtest.h>

#include "host/bridge/layers.h"
#include "host/platform/platform.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/exit_dialog.h"

TEST(ExitDialog, BeforeAnyLoginTheBoxStaysEmptyAndTheBackKeyClosesIt) {
    TestGame game;
    game.launch();
    const int boxesBefore = CQZGetMsgBoxLayerChildCount();
    playJourney(game, "back\nwait 500");
    EXPECT_EQ(CQZGetMsgBoxLayerChildCount(), boxesBefore + 1);
    EXPECT_FALSE(isOnScreen("newRes/nb/word/queren.png"));
    playJourney(game, "back");
    EXPECT_EQ(CQZGetMsgBoxLayerChildCount(), boxesBefore);
    EXPECT_FALSE(host::platform::exitRequested());
}

TEST(ExitDialog, OkQuitsOnceTheServerHasSaidWhatIsLeft) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "back\nsee \"次比武可参加\"");
    EXPECT_FALSE(host::platform::exitRequested());
    playJourney(game, "tap newRes/nb/word/queren.png");
    EXPECT_TRUE(host::platform::exitRequested());
}

TEST(ExitDialog, ItsDestructorForgetsItsOwnBoxAlone) {
    constexpr const char* question = "亲爱的主公，你要离开了吗？";
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "back\nwait 500");
    // Another node's end leaves the box known: the back key still closes it.
    QZExitDestructor(NodeId{1});
    playJourney(game, "back");
    EXPECT_FALSE(isOnScreen(question));

    // A host that clears the layer ends the box, and the back key opens a new one rather than closing a dead one.
    playJourney(game, "back");
    CQZResetMsgBoxLayer();
    EXPECT_FALSE(isOnScreen(question));
    playJourney(game, "back\nwait 500");
    EXPECT_TRUE(isOnScreen(question));
}
