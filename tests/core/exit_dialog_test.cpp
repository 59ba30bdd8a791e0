#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/bridge/layers.h"
#include "host/platform/platform.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/exit_dialog.h"

TEST(ExitDialog, WhileTheAnswerIsOnItsWayTheBoxStaysEmpty) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "server stall\nback\nwait 500");
    EXPECT_FALSE(isOnScreen("亲爱的主公，你要离开了吗？"));
    EXPECT_FALSE(isOnScreen("newRes/nb/word/quxiao.png"));
    playJourney(game, "server resume\nsee \"次比武可参加\"");
}

// Where no answer will come, a player who only taps can still answer the box: its question stands with its buttons.
TEST(ExitDialog, WhereNoAnswerWillComeTheQuestionStandsWithItsButtons) {
    struct Case {
        const char* name;
        std::optional<server::StartingSave> save;
        const char* before;
    };
    const Case cases[] = {
        {"before any login the request cannot go out", std::nullopt, ""},
        {"the server refuses", server::StartingSave::Veteran, "server refuse 4242 86001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<TestGame> playing;
        if (c.save)
            playing.emplace(*c.save);
        else
            playing.emplace().launch();
        TestGame& game = *playing;
        playJourney(game, std::string(c.before) + "\nback");
        playJourney(game, "see \"亲爱的主公，你要离开了吗？\"");
        EXPECT_FALSE(isOnScreen("点体力哟"));
        playJourney(game, "tap newRes/nb/word/quxiao.png\nnot see \"你要离开了吗\"");
        if (!c.save) {
            playJourney(game, "back\ntap newRes/nb/word/queren.png");
            EXPECT_TRUE(host::platform::exitRequested());
        }
    }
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
