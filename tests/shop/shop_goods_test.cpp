/*
 * Checks the shop's calculations against the loaded tables, without starting a game. Pool ids go
 * in, and goods rows, prices, odds, limits and gate texts come out, so an expected number here
 * changes when the tables do. Most groups of checks also ask for a pool without a row, because the
 * functions then answer with a fallback instead of failing. The sharing test at the end needs no
 * tables and stands outside the fixture.
 */
#include <gtest/gtest.h>

#include "data/static_data.h"
#include "data/tables/cells.h"
#include "data/tables/shop.h"
#include "host/bridge/clock.h"
#include "shop/draw_reveal.h"
#include "shop/friend_pack_screen.h"
#include "shop/sharing.h"
#include "shop/shop_goods.h"

namespace {

// Pools of the shipped tables: 2 a card pack, 5 a guarantee, 6 a resource pack, 8 for month cards, 15 a rising pack.
constexpr int cardPack = 2;
constexpr int guaranteePool = 5;
constexpr int monthCardPool = 8;
constexpr int risingPack = 15;
constexpr int timedPack = 16; // on sale for seven days
constexpr int resourcePack = 6;
constexpr int noPool = 999;

// Loads the tables before each test, since the functions under test look their pools up there.
class ShopGoods : public testing::Test {
protected:
    void SetUp() override { loadTables(); }
};

std::vector<GoodsKind> kindsOf(const std::vector<ShopGoodsRow>& list) {
    std::vector<GoodsKind> kinds;
    for (const ShopGoodsRow& row : list)
        kinds.push_back(row.type);
    return kinds;
}

TEST_F(ShopGoods, ListsTheFixedRowsAndTheKnownGoodsInOrder) {
    EXPECT_EQ(kindsOf(shopGoodsList({})), (std::vector{GoodsKind::cardSlots, GoodsKind::stamina}));

    // The unknown pool gives no row, and the card pack comes before the rising pack although it
    // was passed last. The fixed rows, card slots and stamina, close the list whatever is on sale.
    const std::vector<ShopGoodsRow> list =
        shopGoodsList({{.giftId = risingPack, .drawTimes = 3}, {.giftId = noPool}, {.giftId = cardPack}});
    EXPECT_EQ(kindsOf(list),
              (std::vector{GoodsKind::cardPack, GoodsKind::risingPricePack, GoodsKind::cardSlots, GoodsKind::stamina}));
    EXPECT_EQ(list[1].drawTimes, 3);
    EXPECT_EQ(list[1].drawLimitCount, 5);
}

TEST_F(ShopGoods, ASalePeriodNamesItsFirstAndLastDayWithTheirOwnYears) {
    // Seven days before 3 January 2027 is 27 December 2026, so the period crosses New Year and one
    // shared year would be wrong for one of its ends.
    const int64_t end = fromLocalTime({.year = 2027, .month = 1, .day = 3, .hour = 12});
    const std::vector<ShopGoodsRow> list =
        shopGoodsList({{.giftId = timedPack, .downTime = static_cast<int>(end)}, {.giftId = cardPack}});
    // Looked up by id, because the row's place in the list is not what is tested here.
    const auto timed = std::ranges::find(list, std::optional(timedPack), &ShopGoodsRow::id);
    ASSERT_NE(timed, list.end());
    EXPECT_EQ(timed->desc, "限时：2026年12月27日-2027年1月3日");
    EXPECT_EQ(timed->endTime, end);
    // Goods that never leave the shop name no period.
    const auto plain = std::ranges::find(list, std::optional(cardPack), &ShopGoodsRow::id);
    ASSERT_NE(plain, list.end());
    EXPECT_EQ(plain->desc.find("年"), std::string::npos);
}

TEST_F(ShopGoods, TheDisplayRowsNameTheGuaranteeAndTheBonusAndAPackHoldsItsFirstWeight) {
    const NamedQuality guarantee = shopMustDropCard(guaranteePool);
    EXPECT_FALSE(guarantee.name.empty());
    EXPECT_EQ(shopPresent(guaranteePool).name, "升星石");
    // Without a row the quality falls back to 4 and the guarantee to one draw, while the list of
    // cards and the drop id are empty and 0.
    EXPECT_EQ(shopMustDropCard(noPool).quality, 4);
    EXPECT_EQ(shopPresent(noPool).quality, 4);
    EXPECT_EQ(shopMustDropDraws(noPool), 1);
    EXPECT_TRUE(shopRunCard(noPool).empty());
    EXPECT_FALSE(shopRunCard(cardPack).empty());
    const DrawPoolRow* pack = meskar_shop.draw.find(resourcePack);
    ASSERT_NE(pack, nullptr);
    ASSERT_FALSE(pack->weight.empty());
    EXPECT_EQ(shopPackDrop(resourcePack), pack->weight.front().dropId);
    EXPECT_EQ(shopPackDrop(noPool), 0);
}

TEST_F(ShopGoods, PricesAndOddsHoldTheirLastValueAndAreZeroWithoutARow) {
    struct Case {
        int value, expected;
    };
    // The optional second argument counts draws or steps, and one past the end of a price or odds
    // list takes its last value: step 9 of the guarantee pool still gives 5. A pool without a
    // rising price answers with its plain one, so the card pack gives 280. Friend draws are whole
    // ones, 250 / 100 = 2, and a price of 0 gives 0 draws instead of a division by zero.
    const Case cases[] = {
        {shopDrawPrice(cardPack), 280},
        {shopDrawPrice(cardPack, 7), 280},
        {shopDrawTenPrice(cardPack), 2500},
        {shopDrawUpPrice(risingPack), 20},
        {shopDrawUpPrice(risingPack, 3), 40},
        {shopOddsDrop(guaranteePool, 2), 2},
        {shopOddsDrop(guaranteePool, 9), 5},
        {shopMustDropDraws(guaranteePool), 10},
        {shopDrawPrice(noPool), 0},
        {shopDrawUpPrice(noPool, 4), 0},
        {shopOddsDrop(noPool), 0},
        {shopDrawUpPrice(cardPack, 4), 280},
        {shopVpCost(1), 50},
        {shopVpCost(400), 0},
        {friendDrawsPossible(250, 100), 2},
        {friendDrawsPossible(90, 100), 0},
        {friendDrawsPossible(250, 0), 0},
    };
    // The index printed on failure counts from 0 in the table above.
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(cases[index].value, cases[index].expected) << "case " << index;
}

TEST_F(ShopGoods, StaminaPurchasesFollowTheTotalRecharged) {
    // The step is reached at exactly 1000: 999 still allows 3 purchases and 1000 allows 4.
    EXPECT_EQ(shopBuyLimitCount(0), 3);
    EXPECT_EQ(shopBuyLimitCount(999), 3);
    EXPECT_EQ(shopBuyLimitCount(1000), 4);
    EXPECT_EQ(shopBuyLimitCount(55000), 20);
}

TEST_F(ShopGoods, AMonthCardPackNamesTheMonthCardAndAdmitsItsHolder) {
    // Holding a week card does not open a pool for month cards; the gate looks for the month bit
    // itself.
    const PackGate closed = shopVipLimit(monthCardPool, VipCardBit::week);
    EXPECT_FALSE(closed.allowed);
    EXPECT_EQ(vipGateText(closed.word), "月卡专属卡包，是否马上购买月卡");
    EXPECT_TRUE(shopVipLimit(monthCardPool, VipCardBit::month).allowed);
    EXPECT_TRUE(shopVipLimit(cardPack, 0).allowed);
    EXPECT_TRUE(shopVipLimit(noPool, 0).allowed);
}

TEST_F(ShopGoods, ADrawExpandsItsRecordsAndSharesTheFirstSevenStarCard) {
    // The record of two becomes entries 0 and 1, so the card with dynamic id 8 stands at index 2
    // and there are 2 + 1 + 1 = 4 entries. Of the two cards that follow, the earlier one is
    // shared.
    const std::vector<DrawEntry> entries = expandDraw({{.itemId = 2001, .count = 2, .cardDynamicId = -1},
                                                       {.itemId = 10047, .count = 1, .cardDynamicId = 8},
                                                       {.itemId = 10067, .count = 1, .cardDynamicId = 9}});
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[2].cardDynamicId, 8);
    EXPECT_EQ(firstSevenStarCard(entries), 10047);
    EXPECT_EQ(firstSevenStarCard(expandDraw({{.itemId = 2001, .count = 10, .cardDynamicId = -1}})), std::nullopt);
    // A count that no pack holds deals a hundred cards, not two thousand million.
    EXPECT_EQ(expandDraw({{.itemId = 2001, .count = 2'000'000'000, .cardDynamicId = -1}}).size(), 100u);
}

TEST(Sharing, LinksToThePageOnTheMakersSite) {
    // Scheme and host are kept from the given address, while its port and path are replaced, as
    // the second case shows with its own path.
    EXPECT_EQ(defaultSharePage("http://127.0.0.1:12920"), "http://127.0.0.1:12004/web/qolvindex.html");
    EXPECT_EQ(defaultSharePage("https://news.example.cn/board"), "https://news.example.cn:12004/web/qolvindex.html");
}

} // namespace
