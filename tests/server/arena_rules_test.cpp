/*
 * Plays the arena through client requests: listing opponents, fighting one, buying challenges,
 * refreshing the list and spending magatama. The fixture adds helpers that read or set the
 * player's holdings on the server, so a test can compare what a reply claims with what was really
 * paid or charged. The tests rely on the veteran save, which starts with 5 challenges and 600
 * magatama.
 */
#include <algorithm>
#include <set>

#include "data/tables/duel.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/error.h"
#include "server/model/economy.h"
#include "server/test_client.h"

using namespace server;

namespace {

class ArenaRules : public RulesTest {
protected:
    // The callback hands its result out through the captured local, so edit has to finish running
    // it before the return.
    int amount(int type) {
        int held = 0;
        edit([&](Context& context) { held = context.player.amount(type); });
        return held;
    }

    // Overwrites the wallet entry outright instead of granting or charging, so the earlier balance
    // does not matter.
    void setAmount(int type, int value) {
        edit([&](Context& context) { context.player.profile().wallet[type] = value; });
    }

    // Fits only requests that are refused with an ErrorCodePush; exchanges report a refusal in
    // their own reply and are read there.
    int refusalOf(MessageView request) { return ask(request).get<ErrorCodePush>().result; }
};

TEST_F(ArenaRules, ListsOpponentsInEveryBandWithThreeTeams) {
    play(StartingSave::Veteran);
    const ArenaStateReply arena = ask(ArenaStateRequest{}).get<ArenaStateReply>();
    EXPECT_EQ(arena.challenge_times, 5);
    EXPECT_EQ(arena.magatama, 600);
    std::set<int> stars;
    for (const ProtArenaOpponent& opponent : arena.challenge_list) {
        // The star is worked out from the opponent's strength against the player's own. Gathering
        // stars in a set ignores how many opponents share a band but still shows a band that has
        // none.
        stars.insert(rateOpponent(opponent.fighting, arena.fighting).star);
        EXPECT_EQ(opponent.flag, 0);
    }
    EXPECT_EQ(stars, (std::set<int>{1, 2, 3, 4, 5}));

    const ArenaCompareReply teams =
        ask(ArenaCompareRequest{.challenge_role_id = arena.challenge_list.back().charId}).get<ArenaCompareReply>();
    // Several cards share a team's order, and the set folds them into one entry per team.
    std::set<int> orders;
    for (const ProtArenaCard& card : teams.challenge_list)
        orders.insert(card.order);
    EXPECT_EQ(orders, (std::set<int>{1, 2, 3}));
}

TEST_F(ArenaRules, AWinPaysItsBandAndMarksTheOpponentBeaten) {
    play(StartingSave::Veteran);
    const ArenaStateReply arena = ask(ArenaStateRequest{}).get<ArenaStateReply>();
    const ProtArenaOpponent weakest = arena.challenge_list.front();
    // Taken from the figures listed before the fight, since the payment is compared with it
    // afterwards.
    const int reward = rateOpponent(weakest.fighting, arena.fighting).winReward;
    // Skipping is refused until the opponent has been challenged, even though he is on the list.
    EXPECT_EQ(refusalOf(ArenaSkipBattleRequest{.challenge_role_id = weakest.charId}),
              errcode::NewArena_DuelListNotExist);

    EXPECT_EQ(ask(ArenaChallengeRequest{.challenge_role_id = weakest.charId}).get<ArenaChallengeReply>().result, 0);
    // The answer to the battle request already carries the arena's payment, so no separate skip
    // request follows.
    const Answer fought = ask(BattleStartRequest{.targetId = weakest.charId, .moduleId = 2});
    const ArenaSkipBattleReply paid = fought.get<ArenaSkipBattleReply>();
    ASSERT_EQ(paid.result, 1);
    EXPECT_EQ(paid.reward, reward);
    EXPECT_EQ(amount(rewardsType::magatama), 600 + reward);

    const ArenaStateReply after = ask(ArenaStateRequest{}).get<ArenaStateReply>();
    EXPECT_EQ(after.challenge_times, 4);
    EXPECT_EQ(after.challenge_list.front().flag, 1);
    EXPECT_EQ(refusalOf(ArenaChallengeRequest{.challenge_role_id = weakest.charId}), errcode::NewArena_HadChallenge);
    EXPECT_EQ(refusalOf(ArenaChallengeRequest{.challenge_role_id = 12345}), errcode::NewArena_DuelListNotExist);
}

TEST_F(ArenaRules, ChallengesAreBoughtForDiamondsAndRefreshesCoolDown) {
    play(StartingSave::Veteran);
    const ArenaPricesReply prices = ask(ArenaPricesRequest{}).get<ArenaPricesReply>();
    ASSERT_EQ(prices.canBuy_list.size(), 2u);
    EXPECT_EQ(prices.canBuy_list[0].times, 1);
    // The two offers are a single challenge and the full remaining allowance; buyType 1 picks the
    // first, which takes the count from 5 to 6.
    EXPECT_EQ(prices.canBuy_list[1].times, prices.maxCanBuy);
    const int diamonds = amount(rewardsType::diamond);
    EXPECT_EQ(ask(ArenaBuyChallengesRequest{.buyType = 1}).get<ArenaBuyChallengesReply>().left_times, 6);
    EXPECT_EQ(amount(rewardsType::diamond), diamonds - prices.canBuy_list[0].price);

    // Each refresh adds 600 to the cooldown. Four are accepted, up to 2400, and the fifth is
    // refused until the cooldown is cleared.
    for (const int cooldown : {600, 1200, 1800, 2400})
        EXPECT_EQ(ask(ArenaRefreshRequest{}).get<ArenaRefreshReply>().refreshTime, cooldown);
    EXPECT_EQ(refusalOf(ArenaRefreshRequest{}), errcode::NewArena_NeedCostDelTime);

    // 100 diamonds cover neither clearing the cooldown nor the larger offer, while the 500 set
    // below cover the clearing.
    setAmount(rewardsType::diamond, 100);
    EXPECT_EQ(refusalOf(ArenaClearCooldownRequest{}), errcode::Arena_NotEnoughDiamond);
    EXPECT_EQ(refusalOf(ArenaBuyChallengesRequest{.buyType = 2}), errcode::Arena_NotEnoughDiamond);
    setAmount(rewardsType::diamond, 500);
    EXPECT_EQ(ask(ArenaClearCooldownRequest{}).get<ArenaClearCooldownReply>().result, 0);
    EXPECT_EQ(amount(rewardsType::diamond), 500 - meskar_duel.refresh.at(1).price);
    EXPECT_EQ(ask(ArenaStateRequest{}).get<ArenaStateReply>().refreshTime, 0);
}

TEST_F(ArenaRules, ExchangesKeepTheirLimitsAndARefusalTellsTheBalance) {
    play(StartingSave::Veteran);
    constexpr int unlimitedSilver = 101, oneJade = 106;
    const ExchangeReply jade = ask(ExchangeRequest{.id = oneJade}).get<ExchangeReply>();
    EXPECT_EQ(jade.result, 0);
    // The count is the magatama left: 600 less the jade's price of 300. The refused repeat must
    // report the same 300.
    EXPECT_EQ(jade.count, 300);
    const ExchangeReply again = ask(ExchangeRequest{.id = oneJade}).get<ExchangeReply>();
    EXPECT_EQ(again.result, errcode::NewArena_NotEnoughExchangeTimes);
    EXPECT_EQ(again.count, 300);
    // Seven purchases at 40 take the balance from 300 to 20, so the eighth cannot be paid. An
    // unknown id below still reports those 20.
    for (int round = 0; round < 7; ++round)
        EXPECT_EQ(ask(ExchangeRequest{.id = unlimitedSilver}).get<ExchangeReply>().result, 0);
    const ExchangeReply poor = ask(ExchangeRequest{.id = unlimitedSilver}).get<ExchangeReply>();
    EXPECT_EQ(poor.result, errcode::Arena_NotEnoughMoney);
    EXPECT_EQ(poor.count, 20);
    EXPECT_EQ(ask(ExchangeRequest{.id = 99999}).get<ExchangeReply>().count, 20);

    const ExchangeCountsReply counts = ask(ExchangeCountsRequest{}).get<ExchangeCountsReply>();
    // One entry for each id bought, 101 and 106, however often; refused and unknown exchanges add
    // none.
    EXPECT_EQ(counts.exchangeInfo.size(), 2u);
}

} // namespace
