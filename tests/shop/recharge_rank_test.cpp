/*
 * Checks the texts and the card row of the recharge ranking. The carousel is tested on plain
 * lists, the reward lines on the game's own tables.
 */
#include <gtest/gtest.h>

#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "shop/recharge_rank.h"
#include "support/test_game.h"

namespace {

using server::StartingSave;

TEST(RechargeRank, BandsReadAsOnePlaceOrAFirstAndLastPlace) {
    TestGame game(StartingSave::Rookie);
    const struct {
        int minRank, maxRank;
        const char* text;
    } cases[] = {{1, 1, "第1名"}, {2, 3, "第2名-第3名"}, {4, 10, "第4名-第10名"}};
    for (const auto& band : cases)
        EXPECT_EQ(rechargeRankText(band.minRank, band.maxRank), band.text);
}

TEST(RechargeRank, TheCarouselRepeatsTheBandsGoodsUpToFifteenCards) {
    // Six goods go round twice and then give three more, 6 + 6 + 3 = 15. An empty list stays
    // empty, and one already longer than 15 comes back uncut.
    EXPECT_EQ(rechargeRankCarouselIds({1, 2, 3, 4, 5, 6}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3}));
    EXPECT_EQ(rechargeRankCarouselIds({1, 2, 3, 4}).size(), 15u);
    EXPECT_TRUE(rechargeRankCarouselIds({}).empty());
    const std::vector<int> many(17, 7);
    EXPECT_EQ(rechargeRankCarouselIds(many), many);
}

TEST(RechargeRank, ACardPaidShowsItsStarsAndAnItemOnlyItsName) {
    TestGame game(StartingSave::Rookie);
    const std::vector<RankRewardLine> lines = QZGetRechargeRankRewardsDetail();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1].str, "第2名-第3名");
    EXPECT_EQ(QZGetRechargeRankRewardsList().size(), lines.size());
    // Relies on the tables paying a card in the second band and an item in the third; other goods
    // there would break the expected texts.
    const int card = lines[1].id;
    EXPECT_EQ(rechargeRankGoodsText(card, 1),
              std::to_string(QZGetCardDataStar(card)) + "星" + QZGetResConfArticleName(card) + "x1");
    const int item = lines[2].id;
    EXPECT_EQ(rechargeRankGoodsText(item, 5), QZGetResConfArticleName(item) + "x5");
}

} // namespace
