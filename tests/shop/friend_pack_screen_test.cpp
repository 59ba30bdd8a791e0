/*
 * Opens the friend pack screen, clears the client's shop data underneath it and checks that
 * tapping the draw button sends no request 2000 and leaves the screen open.
 */
#include <gtest/gtest.h>

#include "shop/shop_goods.h"
#include "shop/shop_messages.h"
#include "support/journey.h"
#include "support/test_game.h"

namespace {

TEST(FriendPacks, GoodsForgottenByAReconnectBuyNothing) {
    TestGame game(server::StartingSave::Veteran);
    playJourney(game, "tap \"商城\"\ntap \"友情抽卡\"\nscreen 212");
    // What a reconnect forgets, while the screen stays.
    QZMeskarShopInit();
    playJourney(game, "server forget\ntap newRes/nb/word/chouyici.png\nwait 500\nnot sent 2000\nscreen 212");
}

} // namespace
