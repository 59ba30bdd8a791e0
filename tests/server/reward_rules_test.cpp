#include <fmt/core.h>

#include "data/tables/cells.h"
#include "data/tables/recharge.h"
#include "protocol/messages/character.h"
#include "protocol/messages/login_reward.h"
#include "protocol/messages/vip.h"
#include "server/frame/clock.h"
#include "server/frame/context.h"
#include "server/frame/crypto.h"
#include "server/shop/recharge.h"
#include "server/test_client.h"

namespace {

using server::StartingSave;
using RewardRules = RulesTest;

TEST_F(RewardRules, MissedDaysWaitAndTheCycleTurnsOnlyAfterItsLastClaim) {
    play(StartingSave::New);
    EXPECT_EQ(ask(LoginRewardClaimRequest{}).get<LoginRewardClaimReply>().recieveStr, "1");
    EXPECT_EQ(ask(LoginRewardClaimRequest{}).get<LoginRewardClaimReply>().result, errcode::QZLoginReward_HasReward);

    const auto nextDay = [this] {
        standIn.advanceClock(server::secondsPerDay);
        client.logIn(login);
        return ask(LoginRewardStateRequest{}).get<LoginRewardStateReply>();
    };
    for (int day = 2; day <= 9; ++day)
        EXPECT_EQ(nextDay().times, std::min(day, 7));
    EXPECT_EQ(ask(LoginRewardClaimRequest{}).get<LoginRewardClaimReply>().recieveStr, "2_3_4_5_6_7");

    const LoginRewardStateReply state = nextDay();
    EXPECT_EQ(std::tuple(state.times, state.recieveTimes, state.flag), std::tuple(1, 0, 1));
}

// The fourth calendar day's claim, after a third on which the game only stayed open, pays the third login day alone.
TEST_F(RewardRules, ADaySpentWithTheGameOpenIsNoLoginDay) {
    play(StartingSave::New);
    for (int day = 2; day <= 4; ++day) {
        standIn.advanceClock(server::secondsPerDay);
        if (day != 3)
            client.logIn(login);
        const LoginRewardStateReply state = ask(LoginRewardStateRequest{}).get<LoginRewardStateReply>();
        EXPECT_EQ(state.times, day == 4 ? 3 : 2) << "day " << day;
        if (day == 2)
            ask(LoginRewardClaimRequest{});
    }
    EXPECT_EQ(ask(LoginRewardClaimRequest{}).get<LoginRewardClaimReply>().recieveStr, "3");
}

TEST_F(RewardRules, VipAwardsNeedTheCardAndRoomAndComeOnceADay) {
    play(StartingSave::Hoarder);
    const auto claim = [this](int award) {
        return ask(VipRewardClaimRequest{.awardId = award}).get<VipRewardClaimReply>().result;
    };
    EXPECT_EQ(claim(VipAwardType::week), errcode::Vip_NoAward);
    EXPECT_EQ(claim(VipAwardType::monthDraw), errcode::Vip_BagFull);
    EXPECT_EQ(claim(VipAwardType::month), 0);
    EXPECT_EQ(claim(VipAwardType::month), errcode::Vip_NoAward);
    standIn.advanceClock(server::secondsPerDay);
    EXPECT_EQ(claim(VipAwardType::month), 0);
}

/// A week card bought at 15:00, whose days the walk counts.
class WeekCardDays : public RewardRules {
protected:
    static constexpr int hour = 3600;

    WeekCardDays() {
        play(StartingSave::Rookie);
        standIn.advanceClock(3 * hour); // from noon to 15:00
        edit([&](server::Context& context) { purchaseDay = context.startOfDay(context.today); });
    }

    int diamonds() {
        int count = 0;
        edit([&](server::Context& context) { count = context.player.amount(rewardsType::diamond); });
        return count;
    }

    bool heldAt(int time) {
        bool held = false;
        edit([&](server::Context& context) { held = (context.player.vipBits(time) & VipCardBit::week) != 0; });
        return held;
    }

    bool buyWeekCard() {
        const int product =
            std::ranges::find(meskar_recharge.recharge, server::RechargeCard::week, [](const RechargeProductRow& row) {
                return row.special.value_or(0);
            })->id;
        constexpr int channel = 100;
        const std::string sign =
            server::signatureOf(standIn.signatureKey(), fmt::format("{}{}{}", login.charId, product, channel));
        TestSocket store(standIn, standIn.accountPort());
        store.write(fmt::format("GET /pay?charid={}&servername=s1&productid={}&cid={}&sign={} HTTP/1.1\r\n\r\n",
                                login.charId, product, channel, sign));
        return store.read().find("result=0;") != std::string::npos;
    }

    /// Claims the card's diamonds now and at 09:00 of each day after, and gives the days, counted from today, on which
    /// they came; then checks that the card is held to the end of the seventh day and not after.
    std::vector<int> walkTheDays() {
        std::vector<int> paid;
        for (int day = 0; day < 9; ++day) {
            if (ask(VipRewardClaimRequest{.awardId = VipAwardType::week}).get<VipRewardClaimReply>().result == 0)
                paid.push_back(day);
            standIn.advanceClock(day == 0 ? 18 * hour : server::secondsPerDay);
        }
        const int end = purchaseDay + 7 * server::secondsPerDay;
        EXPECT_TRUE(heldAt(end - 1));
        EXPECT_FALSE(heldAt(end));
        return paid;
    }

    int purchaseDay = 0;
};

// The row's "立得60元宝，七日内每日再领60元宝": 480 diamonds, on the day of the purchase and the six after it.
TEST_F(WeekCardDays, ACardBoughtInTheAfternoonPaysOnSevenCalendarDays) {
    const int before = diamonds();
    ASSERT_TRUE(buyWeekCard());
    const std::vector<VipRewardsReply> pushed = client.receive().all<VipRewardsReply>();
    EXPECT_TRUE(!pushed.empty() && pushed.back().dropList.size() == 2) << "the card's awards of the day come with it";
    EXPECT_EQ(walkTheDays(), (std::vector{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(diamonds() - before, 60 + 7 * 60);
}

// The client knows a card's length only, and reckons its days left from the purchase that it is told of.
TEST_F(WeekCardDays, ASecondCardAddsAWeekThatTheClientIsToldOf) {
    ASSERT_TRUE(buyWeekCard());
    client.receive();
    standIn.advanceClock(server::secondsPerDay);
    ASSERT_TRUE(buyWeekCard());
    const std::vector<CharDetailPush> told = client.receive().all<CharDetailPush>();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().charWeekVipBuyTime, purchaseDay + 7 * server::secondsPerDay);
    EXPECT_TRUE(heldAt(purchaseDay + 14 * server::secondsPerDay - 1));
    EXPECT_FALSE(heldAt(purchaseDay + 14 * server::secondsPerDay));
}

// An older save counted a card from the moment of its purchase; signing in again counts it by days.
TEST_F(WeekCardDays, ACardOfAnOlderSaveIsCountedByDaysFromTheNextSignIn) {
    edit([](server::Context& context) {
        context.player.profile().weekCard = {.boughtAt = context.now, .seconds = server::weekCardSeconds};
    });
    ASSERT_EQ(client.logIn(login).get<CharSelectMessage>().result, 0);
    EXPECT_EQ(walkTheDays(), (std::vector{0, 1, 2, 3, 4, 5, 6}));
}

} // namespace
