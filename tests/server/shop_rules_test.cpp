/*
 * Buys stamina, draws cards and buys packs as a client would, then compares the replies with the
 * holdings read through edit. In the requests, drawType 1 reveals one card and drawType 2 reveals
 * ten. The purchases of a test build on the counters left by the ones before them, so their order
 * decides which price or refusal comes next.
 */
#include "data/card_formulas.h"
#include "data/errcode.h"
#include "data/goods.h"
#include "protocol/messages/error.h"
#include "protocol/messages/shop.h"
#include "server/frame/clock.h"
#include "server/model/economy.h"
#include "server/test_client.h"

namespace {

using server::StartingSave;
using ShopRules = RulesTest;

// Pack ids, sent as giftId in draws and purchases.
constexpr int cardPack = 2;
constexpr int resourcePack = 6;
constexpr int risingPack = 15;

TEST_F(ShopRules, StaminaIsSoldBelowTheCapUpToTheDaysLimit) {
    play(StartingSave::Veteran);
    // Takes stamina away ahead of a purchase, since a player at the cap is refused with
    // Shop_IsMaxVP. It also runs before the fourth purchase, so that the day's limit and not the
    // cap is what refuses it.
    const auto tire = [this] {
        edit([](server::Context& context) {
            server::charge(context, server::stamina(context.player.amount(rewardsType::calibration) - 10));
        });
    };
    EXPECT_EQ(ask(BuyStaminaRequest{}).get<BuyStaminaReply>().result, errcode::Shop_IsMaxVP);
    for (int bought = 0; bought < 3; ++bought) {
        tire();
        EXPECT_EQ(ask(BuyStaminaRequest{}).get<BuyStaminaReply>().result, 0);
    }
    EXPECT_EQ(ask(StaminaPurchasesRequest{}).get<StaminaPurchasesReply>().drawTimes, 3);
    tire();
    EXPECT_EQ(ask(BuyStaminaRequest{}).get<BuyStaminaReply>().result, errcode::Shop_NotEnoughBuyTimes);
    standIn.advanceClock(server::secondsPerDay);
    EXPECT_EQ(ask(StaminaPurchasesRequest{}).get<StaminaPurchasesReply>().drawTimes, 0);
}

TEST_F(ShopRules, TenDrawsMakeTenCardsAndOneOfSevenStars) {
    play(StartingSave::Veteran);
    const DrawReply reply = ask(DrawRequest{.drawType = 2, .giftId = cardPack}).get<DrawReply>();
    ASSERT_EQ(reply.result, 0);
    ASSERT_EQ(reply.drawList.size(), 10u);
    // Counts cards and not requests: a single ten-draw gives 10.
    EXPECT_EQ(reply.drawTimes, 10);
    EXPECT_GE(QZGetCardDataStar(reply.drawList.back().itemId), 7);
    for (const ProtDrawnGoods& card : reply.drawList)
        EXPECT_GT(card.cardDynamicId, 0);
}

TEST_F(ShopRules, EveryDrawOfACardPackBringsTheStarStoneItsScreenPromisesButTheDailyOnes) {
    constexpr int starStone = 2001;
    constexpr int dailyPack = 14;
    play(StartingSave::Veteran);
    const auto stones = [this] {
        int held = 0;
        edit([&](server::Context& context) { held = context.player.itemCount(starStone); });
        return held;
    };
    // The single draw adds one stone and the ten-draw ten more, so a player who began with 5 holds
    // 6 and then 16, which is before + 11.
    const int before = stones();
    ASSERT_EQ(ask(DrawRequest{.drawType = 1, .giftId = cardPack}).get<DrawReply>().result, 0);
    EXPECT_EQ(stones(), before + 1);
    const DrawReply ten = ask(DrawRequest{.drawType = 2, .giftId = cardPack}).get<DrawReply>();
    ASSERT_EQ(ten.result, 0);
    EXPECT_EQ(ten.drawList.size(), 10u) << "the bonus comes beside the reveal";
    EXPECT_EQ(stones(), before + 11);
    ASSERT_EQ(ask(DrawRequest{.drawType = 1, .giftId = dailyPack}).get<DrawReply>().result, 0);
    EXPECT_EQ(stones(), before + 11) << "the daily pack's ten-draw counter stands where the bonus would";
}

TEST_F(ShopRules, TheDailyPacksTenthSingleDrawBringsTheGiftItsCounterPromises) {
    constexpr int dailyPack = 14;
    play(StartingSave::Veteran);
    // The counter runs across separate requests. The first nine draws are not held to a star
    // count, since luck decides what they bring.
    for (int draw = 1; draw <= 10; ++draw) {
        const DrawReply reply = ask(DrawRequest{.drawType = 1, .giftId = dailyPack}).get<DrawReply>();
        ASSERT_EQ(reply.result, 0) << "draw " << draw;
        ASSERT_EQ(reply.drawList.size(), 1u);
        if (draw == 10) {
            EXPECT_GE(QZGetCardDataStar(reply.drawList.front().itemId), 7) << "the tenth draw";
        }
    }
}

TEST_F(ShopRules, PacksStopAtTheirLimitAndTheRisingOneCostsMoreEachTime) {
    play(StartingSave::Veteran);
    // Returns the whole answer, because a purchase is answered by BuyPackReply and a refusal by
    // ErrorCodePush.
    const auto buy = [this](int pack, int count) { return ask(BuyPackRequest{.giftId = pack, .buyCount = count}); };
    const auto diamonds = [this] {
        int held = 0;
        edit([&](server::Context& context) { held = context.player.amount(rewardsType::diamond); });
        return held;
    };
    // Five purchases of ten use up the limit of 50, so even one more is refused.
    for (int bought = 0; bought < 5; ++bought)
        EXPECT_EQ(buy(resourcePack, 10).get<BuyPackReply>().buyCount, 10);
    EXPECT_EQ(buy(resourcePack, 1).get<ErrorCodePush>().result, errcode::Shop_IsMaxDraw);
    // The rising pack cannot be bought ten at a time. The refusal must not count as a purchase, or
    // the prices below would not begin at 20.
    EXPECT_EQ(buy(risingPack, 10).get<ErrorCodePush>().result, errcode::ZENRO_SYS_PARAM_ERROR);

    // Each purchase adds 10 to the next price. The balance is read again every time round, so the
    // difference is the price of that one purchase.
    for (const int price : {20, 30, 40, 50, 60}) {
        const int before = diamonds();
        EXPECT_EQ(buy(risingPack, 1).get<BuyPackReply>().buyCount, 1);
        EXPECT_EQ(before - diamonds(), price);
    }
    EXPECT_EQ(buy(risingPack, 1).get<ErrorCodePush>().result, errcode::Shop_IsMaxDraw);
}

} // namespace
