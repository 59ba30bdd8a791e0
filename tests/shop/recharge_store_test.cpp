/*
 * Drives the recharge shop inside a running test game. A catalogue reply, pushed by the test or
 * asked for by a request, fills the store behind rechargeStore, and the checks read the products,
 * names, list height and scene that follow. The game is stepped or settled between a message and
 * its checks, so that the reply has arrived. The tier test at the end checks the result of a
 * single call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/scenes.h"
#include "host/bridge/kits.h"
#include "host/bridge/layers.h"
#include "protocol/messages/recharge.h"
#include "server/starting_save.h"
#include "shop/recharge_rewards.h"
#include "shop/recharge_store.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

std::vector<std::string> heldProductIds() {
    std::vector<std::string> ids;
    CQZGetRechargeData([&](const RechargeProduct& product) { ids.push_back(product.id); });
    return ids;
}

TEST(RechargeStore, TheCatalogueTakesRecordsOfEightFieldsUntilAnEmptyOne) {
    TestGame game(StartingSave::Rookie);
    // Record 92 has seven fields and 93 has nine, so both are dropped; x has eight, but its id is
    // no number. The empty record after 94 ends the reading, which is why 95 is not held although
    // it is well formed.
    const RechargeListReply catalogue{
        .rechargeList = "91,60,6,0,0,0,a,0;92,60,6,0,0,0,a;93,1,2,3,4,5,6,7,8;x,1,1,0,0,0,a,0;94,330,30,0,0,0,b,2;"
                        ";95,60,6,0,0,0,c,0",
        .isFirst = 0};
    game.server().push(catalogue);
    game.step();
    const std::vector<std::string> held = heldProductIds();
    EXPECT_NE(std::ranges::find(held, "91"), held.end());
    EXPECT_NE(std::ranges::find(held, "94"), held.end());
    for (const char* skipped : {"92", "93", "x", "95"})
        EXPECT_EQ(std::ranges::find(held, skipped), held.end()) << skipped;
    // The eighth field of a record becomes its state, here 0 for 91 and 2 for 94.
    EXPECT_EQ(rechargeStore->rechargeListState, (std::map<int, int>{{91, 0}, {94, 2}}));
    EXPECT_TRUE(offersFirstPurchase(94));
    EXPECT_FALSE(offersFirstPurchase(95)) << "a product without a state sells under its plain name";
    EXPECT_EQ(msgOnRechargeIsFist(), 0);
}

TEST(RechargeStore, NamesFollowTheFirstPurchaseAndOwnedCardsSortLast) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "server vip 1\ntap \"充值\"\nscreen 213");
    const auto& list = rechargeStore->shop_recharge_list;
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().timeKey, RechargeTimeKey::week) << "an owned week card comes after every other product";
    EXPECT_EQ(QZGetRechargeCellName(3), "首充·一囊元宝");
    EXPECT_EQ(QZGetRechargeCellName(99), "");
    playJourney(game, "tap \"首充·一囊元宝\"\ntap \"确定\"\nsee \"恭喜您成功获得120元宝\"\ntap \"确定\"");
    RequestRechargeData();
    game.step();
    EXPECT_EQ(QZGetRechargeCellName(3), "一囊元宝");
    EXPECT_EQ(msgOnRechargeIsFist(), 0) << "the showcase goes with the first recharge";
}

TEST(RechargeStore, TheProductsScrollAsFarAsOneColumnOf145) {
    TestGame game(StartingSave::Veteran);
    playJourney(game, "tap \"充值\"\nscreen 213\nwait 500");
    const double products = static_cast<double>(rechargeStore->shop_recharge_list.size());
    // Four products would take 4 * 145 + 40 = 620 and fit into the panel's 628. Five take 765 and
    // leave 137 to scroll.
    ASSERT_GE(products, 5) << "enough to scroll";
    // The whole panel, rows 145 apart with 20 free above and below.
    EXPECT_EQ(longestListInSight(), (ListInSight{{600, 628}, products * 145 + 40 - 628}));
}

TEST(RechargeStore, TheLastRequestDecidesWhatTheCatalogueOpens) {
    TestGame game(StartingSave::Veteran);
    shop_recharge_func::create();
    // This plain request follows the one tied to opening the screen, so the single answer must
    // fill the store without changing the scene.
    RequestRechargeData();
    game.settle();
    EXPECT_NE(QZGameGetNowSceneType(), QZSceneType::recharge);
    EXPECT_FALSE(rechargeStore->pending);
}

TEST(RechargeRewards, ClaimedTiersGoLastAndTheRestByDiamonds) {
    TestGame game(StartingSave::Rookie);
    // The {1} marks the tier of 60 as claimed, which sends it to the end. With 300 recharged, the
    // tiers of 120 and 300 can be claimed, the exact amount included, while 600 and 980 are still
    // in progress.
    const std::vector<RechargeTier> tiers = dailyTiersOf({1}, 300);
    std::vector<std::pair<int, int>> shown;
    for (const RechargeTier& tier : tiers)
        shown.emplace_back(tier.count, tier.state);
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{120, TierState::claimable},
                                                       {300, TierState::claimable},
                                                       {600, TierState::inProgress},
                                                       {980, TierState::inProgress},
                                                       {60, TierState::claimed}}));
}

} // namespace
