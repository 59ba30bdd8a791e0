#include <gtest/gtest.h>

#include "core/login_state.h"
#include "core/scenes.h"
#include "dungeon/beast_model.h"
#include "dungeon/beast_screens.h"
#include "model/cards/card_store.h"
#include "server/dungeon/beast_rules.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

// The stand-in's holy beasts, played through the client's requests.

namespace {

constexpr int dragon = 5001, tiger = 5002;

void openBeasts(TestGame& game) {
    playJourney(game, "open 32\nscreen 3505");
}

TEST(BeastRules, FeedingSpendsSoulsAtTheGrowthRateAndCarriesOverLevels) {
    TestGame game(server::StartingSave::Veteran);
    openBeasts(game);
    ASSERT_EQ(beastState->petTotalSoul, 3000);
    QZRequestFeedPet(dragon, 50);
    game.settle();
    // 500 souls give 10000 experience: level 4 takes 9850 of it.
    EXPECT_EQ(beastState->petTotalSoul, 2500);
    EXPECT_EQ(QZGetPetInfo(dragon)->lv, 5);
    EXPECT_EQ(QZGetPetInfo(dragon)->exp, 150);

    // The gold boost raises what a soul gives by its 15 percent.
    playJourney(game, "server diamonds 1000");
    QZRequestBuyKela(2);
    game.settle();
    QZRequestFeedPet(dragon, 1);
    game.settle();
    EXPECT_EQ(QZGetPetInfo(dragon)->exp, 150 + 230);
    EXPECT_EQ(beastState->petTotalSoul, 2490);
}

TEST(BeastRules, ABeastIsWornFromItsFirstStageByOneCardAtATime) {
    TestGame game(server::StartingSave::Veteran);
    openBeasts(game);
    const int card = QZGetRoleCardDataTaTble().front().dynamicId;
    // Below its first stage the server refuses too, silently.
    QZRequestPutOnPet(dragon, card);
    game.settle();
    openBeasts(game);
    EXPECT_EQ(QZGetPetInfo(dragon)->roleCardDynamicId, 0);

    QZRequestFeedPet(dragon, 50);
    game.settle();
    QZRequestPutOnPet(dragon, card);
    game.settle();
    EXPECT_EQ(game.sent<BeastsRequest>().size(), 3u); // the refresh after the wearing
    EXPECT_EQ(QZGetPetInfo(dragon)->roleCardDynamicId, card);
    EXPECT_EQ(QZGetRolePutOnPet(card)->TMId, dragon);
}

TEST(BeastRules, TheDeepAreaUnlocksABeastOnce) {
    TestGame game(server::StartingSave::Veteran);
    openBeasts(game);
    EXPECT_FALSE(QZGetPetInfoByIndex(2)->isOpen);
    const auto unlockTiger = [&] {
        game.server().editPlayer(loginGlobals->globalCharId,
                                 [](server::Context& context) { server::unlockBeast(context, tiger); });
        game.settle();
    };
    unlockTiger();
    // The push marks it owned without a redraw.
    EXPECT_TRUE(QZGetPetInfoByIndex(2)->isOpen);
    EXPECT_EQ(QZGetPetInfoByIndex(2)->lv, 1);
    QZSetPetInfoLv(tiger, 3);
    unlockTiger();
    EXPECT_EQ(QZGetPetInfoByIndex(2)->lv, 3);
    openBeasts(game);
    EXPECT_TRUE(QZGetPetInfoByIndex(2)->isOpen);
}

TEST(BeastRules, ABeastAtTheTopLevelShowsAFullBar) {
    TestGame game(server::StartingSave::Veteran);
    openBeasts(game);
    game.push(BeastsReply{.expRate = "1", .soul = 10, .petInfo = {{.TMId = dragon, .dynamicId = dragon, .lv = 15}}});
    QZGameSetNowSceneType();
    QZCreatePetPutOnUI();
    game.step(1000);
    EXPECT_TRUE(isOnScreen("lv.15"));
    EXPECT_TRUE(isOnScreen("0/0"));
    // Feeding it still asks: the client leaves the top level to the server.
    QZRequestFeedPet(dragon, 1);
    game.settle();
    EXPECT_EQ(game.sent<BeastFeedRequest>().size(), 1u);
}

} // namespace
