#include <gtest/gtest.h>

#include "host/platform/platform.h"
#include "support/journey.h"
#include "support/test_game.h"

TEST(ExitDialog, OkQuitsAlsoBeforeAnyLogin) {
    TestGame game;
    game.launch();
    playJourney(game, "back");
    EXPECT_FALSE(host::platform::exitRequested());
    playJourney(game, "tap newRes/nb/word/queren.png");
    EXPECT_TRUE(host::platform::exitRequested());
}
