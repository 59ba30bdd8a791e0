#include "data/errcode.h"
#include "data/tables/duel.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/error.h"
#include "protocol/messages/hero_ladder.h"
#include "server/arena/old_arena.h"
#include "server/model/economy.h"
#include "server/model/mailbox.h"
#include "server/test_client.h"

using namespace server;

namespace {

class LadderRules : public RulesTest {
protected:
    // A query is more than a read: the first one places a new player on the ladder, which the
    // salary test relies on.
    LadderStateReply query() { return ask(LadderStateRequest{}).get<LadderStateReply>(); }

    /// The listed opponent of that rank.
    ProtLadderOpponent listed(const LadderStateReply& state, int rank) {
        for (const ProtLadderOpponent& record : state.challenge_list) {
            if (record.rank == rank)
                return record;
        }
        // Fails the test without stopping it, so the requests that follow are sent with an empty
        // opponent.
        ADD_FAILURE() << "rank " << rank << " is not listed";
        return {};
    }

    // Returns 0 if no ErrorCodePush came, which here means that the request was accepted, or else
    // the last code pushed.
    int refusal(MessageView request) {
        const Answer answer = ask(request);
        const auto errors = answer.all<ErrorCodePush>();
        return errors.empty() ? 0 : errors.back().result;
    }
};

TEST_F(LadderRules, ANewPlayerEntersBelowEveryoneAndAWinSwapsTheRanks) {
    play(StartingSave::Veteran);
    const LadderStateReply first = query();
    EXPECT_EQ(first.rank, 321);
    EXPECT_EQ(first.jingli, 12);
    ASSERT_EQ(first.challenge_list.size(), 6u);
    // The player's own row closes the list, after five opponents; other tests find the nearest
    // opponent by stepping back one from the end.
    EXPECT_EQ(first.challenge_list.back().rank, 321);
    const ProtLadderOpponent weakest = listed(first, 271);
    const int self = first.challenge_list.back().charId;

    // The right player with the wrong rank: the server refuses a challenge made from a list that
    // no longer matches the ladder.
    EXPECT_EQ(refusal(LadderChallengeRequest{.challenge_role_id = weakest.charId, .challengeRank = 270}),
              errcode::Arena_DuelListIsCharged);
    EXPECT_EQ(refusal(LadderChallengeRequest{.challenge_role_id = self, .challengeRank = 321}),
              errcode::Arena_NotChallengeSelf);
    EXPECT_EQ(ask(LadderChallengeRequest{.challenge_role_id = weakest.charId, .challengeRank = 271})
                  .get<LadderChallengeReply>()
                  .result,
              0);
    // Settles the open challenge without a battle. Result 1 is a win, and only now do the ranks
    // change.
    EXPECT_EQ(ask(LadderSkipBattleRequest{.challenge_role_id = weakest.charId}).get<LadderSkipBattleReply>().result, 1);

    const LadderStateReply after = query();
    EXPECT_EQ(after.rank, 271);
    // One vigor for one accepted challenge, 12 to 11; the two refused ones above cost nothing.
    EXPECT_EQ(after.jingli, 11);
    // The win pays the reward of the place that the beaten one held in the list, the fifth, and the log says so.
    const int paid = meskar_duel.magatama.at(5).magaReward;
    EXPECT_EQ(after.magatama, first.magatama + paid);
    const LadderRankingReply around = ask(LadderRankingRequest{.infoType = 2}).get<LadderRankingReply>();
    // Compares both ways: the player must not appear at another rank, and nobody else may hold
    // 271.
    for (const ProtLadderRank& row : around.rankList)
        EXPECT_EQ(row.charId == self, row.rank == 271) << row.rank;
    // The list around the player begins ten ranks above, 271 - 10 = 261.
    EXPECT_EQ(around.rankList.front().rank, 261);
    const LadderLogReply log = ask(LadderLogRequest{}).get<LadderLogReply>();
    ASSERT_EQ(log.duelLog.size(), 1u);
    EXPECT_EQ(log.duelLog[0].challengeName, weakest.name);
    // The log keeps the ranks from before and after the swap, 321 and 271, seen from the
    // challenger.
    EXPECT_EQ(log.duelLog[0].preRank, 321);
    EXPECT_EQ(log.duelLog[0].rank, 271);
    EXPECT_EQ(log.duelLog[0].flag, 0);
    EXPECT_EQ(log.duelLog[0].reward, paid);
}

TEST_F(LadderRules, TheCooldownHoldsOffAChallengeUntilItRunsOutOrIsPaidFor) {
    play(StartingSave::Veteran);
    const ProtLadderOpponent target = listed(query(), 271);
    const LadderChallengeRequest challenge{.challenge_role_id = target.charId, .challengeRank = 271};
    ask(challenge);
    // Settles the challenge by a battle of the ladder's module instead of the skip used elsewhere.
    ask(BattleStartRequest{.targetId = target.charId, .moduleId = static_cast<int>(BattleModule::heroLadder)});
    const LadderStateReply state = query();
    const ProtLadderOpponent next = state.challenge_list.front();
    // Names the opponent with the rank from a fresh query, so that the cooldown is the sole ground
    // left for a refusal.
    const LadderChallengeRequest again{.challenge_role_id = next.charId, .challengeRank = next.rank};
    EXPECT_EQ(refusal(again), errcode::Arena_HasClearTime);

    int diamonds = 0;
    edit([&](Context& context) { diamonds = context.player.amount(rewardsType::diamond); });
    EXPECT_EQ(refusal(LadderClearCooldownRequest{}), 0);
    // Clearing costs 10 diamonds, measured against the balance read just before.
    edit([&](Context& context) { EXPECT_EQ(context.player.amount(rewardsType::diamond), diamonds - 10); });
    // The cooldown is already gone, so nothing is left to buy off.
    EXPECT_EQ(refusal(LadderClearCooldownRequest{}), errcode::Arena_NotClearTime);
    // This accepted challenge also starts a new cooldown. Without it the last check would be
    // refused for having no cooldown rather than for lack of diamonds.
    EXPECT_EQ(refusal(again), 0);

    edit([](Context& context) { context.player.profile().wallet[rewardsType::diamond] = 0; });
    EXPECT_EQ(refusal(LadderClearCooldownRequest{}), errcode::Arena_NotEnoughDiamond);
}

TEST_F(LadderRules, AChallengeSpendsOneOfTheOlderArenasChallengesOfTheDayUntilNoneAreLeft) {
    play(StartingSave::Veteran);
    // Plays one whole challenge and returns its refusal code. It queries anew each time because a
    // win moves the player, and advances 300 seconds at the end so that the cooldown does not stop
    // the next call.
    const auto challengeTheOneAbove = [&] {
        const LadderStateReply state = query();
        const ProtLadderOpponent above = state.challenge_list[state.challenge_list.size() - 2];
        const int refused =
            refusal(LadderChallengeRequest{.challenge_role_id = above.charId, .challengeRank = above.rank});
        ask(LadderSkipBattleRequest{.challenge_role_id = above.charId});
        standIn.advanceClock(300);
        return refused;
    };
    EXPECT_EQ(query().challenge_times, oldArenaDailyChallenges);
    EXPECT_EQ(challengeTheOneAbove(), 0);
    EXPECT_EQ(query().challenge_times, oldArenaDailyChallenges - 1);

    const LadderStateReply state = query();
    const ProtLadderOpponent above = state.challenge_list[state.challenge_list.size() - 2];
    const LadderChallengeRequest again{.challenge_role_id = above.charId, .challengeRank = above.rank};
    // Left unsettled and without moving the clock, so that the same request meets the cooldown at
    // once.
    ask(again);
    EXPECT_EQ(refusal(again), errcode::Arena_HasClearTime);
    EXPECT_EQ(query().challenge_times, oldArenaDailyChallenges - 2) << "a refused challenge spends none";

    // Jumps to the last challenge of the day instead of playing the rest one by one.
    edit([](Context& context) { context.player.section<OldArenaSave>().timesLeft = 1; });
    // Lets the cooldown of the challenge opened above run out.
    standIn.advanceClock(300);
    EXPECT_EQ(challengeTheOneAbove(), 0);
    EXPECT_EQ(query().challenge_times, 0);
    EXPECT_EQ(challengeTheOneAbove(), 0) << "the ladder knows no such count";
    // The count stays at 0 and does not turn negative, although a challenge was accepted with none
    // left.
    EXPECT_EQ(query().challenge_times, 0);
    standIn.advanceClock(86'400);
    EXPECT_EQ(query().challenge_times, oldArenaDailyChallenges);
}

TEST_F(LadderRules, ListsTheTopInRankOrderWithinOneMessage) {
    play(StartingSave::Veteran);
    const Answer answer = ask(LadderRankingRequest{.infoType = 1});
    const std::vector<LadderRankingReply> replies = answer.all<LadderRankingReply>();
    // The client gets the whole top list in one message; a second reply would mean that it had
    // been split.
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].rankList.size(), 20u);
    for (size_t i = 0; i < replies[0].rankList.size(); ++i)
        EXPECT_EQ(replies[0].rankList[i].rank, static_cast<int>(i) + 1);
    EXPECT_EQ(replies[0].rankList[0].title, 1);
}

TEST_F(LadderRules, MailsTheSalaryOfTheRankHeldWhenADayBegins) {
    play(StartingSave::Veteran);
    // Returns the whole mailbox after a day, not just the new mails, so callers compare sizes.
    const auto mailsOverADay = [&] {
        standIn.advanceClock(86'400);
        std::vector<server::StoredMail> mails;
        edit([&](Context& context) { mails = context.player.read<server::MailboxSave>().mails; });
        return mails;
    };
    // Measured before the first query, while the player has no rank and so no salary. The second
    // day must then add exactly one mail.
    const size_t withoutLadder = mailsOverADay().size();
    query();
    const std::vector<server::StoredMail> mails = mailsOverADay();
    ASSERT_EQ(mails.size(), withoutLadder + 1);
    EXPECT_EQ(mails.back().title, "英雄榜俸禄");
    std::vector<Goods> salary;
    // Rolls the reward of rank 321 a second time, so the comparison below leans on a drop whose
    // first goods come in a fixed count.
    edit([&](Context& context) { salary = rollDrop(context.random, meskar_heroRank.rewardOf(321).goldReward); });
    ASSERT_FALSE(salary.empty());
    ASSERT_FALSE(mails.back().attachments.empty());
    EXPECT_EQ(mails.back().attachments.front().count, salary.front().count);
}

TEST_F(LadderRules, TheOlderArenaSellsChallengesAtTheDaysPricesAndShowsAnOpponentsTeams) {
    play(StartingSave::Veteran);
    const LadderPricesReply prices = ask(LadderPricesRequest{}).get<LadderPricesReply>();
    ASSERT_EQ(prices.canBuy_list.size(), 2u);
    EXPECT_EQ(prices.canBuy_list[0].times, 1);
    // The second offer bundles as many challenges as may still be bought today.
    EXPECT_EQ(prices.canBuy_list[1].times, prices.maxCanBuy);
    // The single purchase raises the 10 left to 11, and the ladder's query must tell the same
    // count.
    EXPECT_EQ(ask(LadderBuyChallengesRequest{.buyType = 1}).get<LadderBuyChallengesReply>().left_times, 11);
    EXPECT_EQ(query().challenge_times, 11);
    // A bought challenge uses up one of the day's purchases.
    EXPECT_EQ(ask(LadderPricesRequest{}).get<LadderPricesReply>().maxCanBuy, prices.maxCanBuy - 1);

    edit([](Context& context) { context.player.profile().wallet[rewardsType::diamond] = 0; });
    EXPECT_EQ(ask(LadderBuyChallengesRequest{.buyType = 2}).get<LadderBuyChallengesReply>().result,
              errcode::Arena_NotEnoughDiamond);

    const ProtLadderOpponent rival = listed(query(), 271);
    const LadderCompareReply teams =
        ask(LadderCompareRequest{.challenge_role_id = rival.charId}).get<LadderCompareReply>();
    ASSERT_FALSE(teams.challenge_list.empty());
    EXPECT_EQ(teams.challenge_list.front().order, 1);
    // An id that belongs to nobody is refused with an error push instead of an empty list of
    // teams.
    EXPECT_EQ(refusal(LadderCompareRequest{.challenge_role_id = 12345}), errcode::Arena_DestPlayerNotExist);

    EXPECT_EQ(ask(LadderTitleRequest{}).get<LadderTitleReply>().title, 2);
}

TEST_F(LadderRules, TheOlderArenasShopsAskForTheirCurrencyTheTitleAndTheLimit) {
    play(StartingSave::Veteran);
    // Ids of shop rows, named for the rule each one shows.
    constexpr int silver = 101, once = 106, honourSilver = 201, titled = 203;
    const auto exchange = [&](int id) { return ask(LadderExchangeRequest{.id = id}).get<LadderExchangeReply>(); };
    const LadderExchangeReply bought = exchange(silver);
    EXPECT_EQ(bought.result, 0);
    EXPECT_EQ(bought.count, 560);
    EXPECT_EQ(exchange(once).result, 0);
    // The first purchase used up this row's limit, so the second fails on the count and not on the
    // currency.
    EXPECT_EQ(exchange(once).result, errcode::Arena_NotEnoughExchangeTimes);

    EXPECT_EQ(exchange(honourSilver).result, errcode::Arena_NotEnoughHonour);
    // Enough honour is given first, so that the next refusal can come only from the title.
    edit([](Context& context) { context.player.profile().wallet[rewardsType::honour] = 1000; });
    EXPECT_EQ(exchange(titled).result, errcode::Arena_NotEnoughTitle);
    // Sets the title directly; the same row that was refused a moment ago now sells.
    edit([](Context& context) { context.player.profile().title = 3; });
    const LadderExchangeReply titledBought = exchange(titled);
    EXPECT_EQ(titledBought.result, 0);
    EXPECT_EQ(titledBought.count, 700);
    EXPECT_EQ(exchange(99999).result, errcode::Arena_QueryDataNotExist);
}

TEST_F(LadderRules, TheHonourPeriodThatTheQueryTellsIsTheOneRunningNow) {
    play(StartingSave::Veteran);
    const int now = query().prerankDate;
    // Periods last 600 seconds. That 599 more still fall into the same one shows that the query
    // was made on a period's first second, so the starting clock must lie on such a boundary.
    standIn.advanceClock(599);
    EXPECT_EQ(query().prerankDate, now);
    standIn.advanceClock(1);
    EXPECT_EQ(query().prerankDate, now + 600);
}

TEST_F(LadderRules, HonourIsPaidByTheBandOfTheLaddersRankForEachPeriodRun) {
    play(StartingSave::Veteran);
    const int rank = query().rank;
    const int perPeriod = meskar_duel.rewardOf(rank).honourReward; // 0 in every band as shipped
    // The reply tells the total honour held, not the sum just paid, hence the comparisons with
    // before.
    const auto claim = [&] { return ask(LadderHonourRequest{}).get<LadderHonourReply>().honour; };
    // Collects what is already due, so that only the periods run from here on count.
    const int before = claim();
    standIn.advanceClock(1200);
    // 1200 seconds are two periods of 600; a band paying 5 would add 10.
    EXPECT_EQ(claim(), before + 2 * perPeriod);
    EXPECT_EQ(claim(), before + 2 * perPeriod) << "nothing before the next period";
}

} // namespace
