#include <algorithm>

#include "data/errcode.h"
#include "data/tables/world_cup.h"
#include "protocol/messages/football_quiz.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/mid_autumn.h"
#include "protocol/messages/present.h"
#include "protocol/messages/treasure_box.h"
#include "server/events/treasure_box.h"
#include "server/model/generated_players.h"
#include "server/test_client.h"

namespace {

using server::Context;
using server::StartingSave;
using EventRules = RulesTest;

TEST_F(EventRules, TheTreasureBoxFeedsItsPotAndAForcedOpeningWinsIt) {
    play(StartingSave::Veteran);
    const Answer state = ask(TreasureBoxRequest{});
    EXPECT_EQ(state.get<TreasureBoxReply>().leftTimes, 1);
    EXPECT_EQ(state.get<TreasureBoxJackpotPush>().totalMoney, 12000);
    EXPECT_FALSE(state.get<TreasureBoxLogPush>().rewardLogList.empty());

    const Answer free = ask(TreasureBoxOpenRequest{.openType = 1});
    EXPECT_EQ(free.get<TreasureBoxOpenReply>().leftTimes, 0);
    // The one free opening is now spent, so the same request with openType 1 is a paid one next
    // time.
    EXPECT_EQ(free.get<TreasureBoxJackpotPush>().totalMoney, 12000) << "a free opening feeds nothing";

    const Answer paid = ask(TreasureBoxOpenRequest{.openType = 1});
    // A paid opening adds 25 to the pot: 12000 + 25 = 12025.
    EXPECT_EQ(paid.get<TreasureBoxJackpotPush>().totalMoney, 12025);

    edit([](Context& context) { server::forceJackpot(context); });
    const Answer ten = ask(TreasureBoxOpenRequest{.openType = 2});
    const auto won = ten.get<TreasureBoxOpenReply>();
    EXPECT_EQ(won.flag, 1);
    // Ten openings feed the pot before it is won: 12025 + 10 * 25 = 12275. The amount won and the
    // pot's lastMoney must both show this sum, while the pot itself falls to 0.
    EXPECT_EQ(won.totalMoney, 12275);
    // Nine separators stand between ten rewards.
    EXPECT_EQ(std::ranges::count(won.rewardList, '_'), 9);
    const auto pot = ten.get<TreasureBoxJackpotPush>();
    EXPECT_EQ(pot.totalMoney, 0);
    EXPECT_EQ(pot.lastMoney, 12275);
    EXPECT_NE(ask(TreasureBoxOpenRequest{.openType = 3}).ids(), std::vector<int>{729});
}

TEST_F(EventRules, APackageIsClaimedOnceAWeekAndMakesABoxToGive) {
    play(StartingSave::Veteran);
    EXPECT_EQ(ask(PresentInfoRequest{}).get<PresentInfoReply>().totalRecharge, 600);
    const Answer claimed = ask(PresentClaimRequest{.giftId = 3});
    EXPECT_EQ(claimed.get<PresentClaimReply>().result, 0);
    EXPECT_EQ(claimed.get<PresentsAddedPush>().sendInfoList.size(), 1u);
    EXPECT_EQ(ask(PresentClaimRequest{.giftId = 3}).get<PresentClaimReply>().result, errcode::Present_hadGeted);
    // The recharge of 600 is enough for package 3 but not for 4, and the list of claimed packages
    // read next still holds 3 alone.
    EXPECT_EQ(ask(PresentClaimRequest{.giftId = 4}).get<PresentClaimReply>().result,
              errcode::Present_NotEnoughRecharge);
    EXPECT_EQ(ask(PresentInfoRequest{}).get<PresentInfoReply>().pullDownGiftId, "3");
    const auto waiting = ask(PresentsWaitingRequest{}).get<PresentsWaitingReply>().sendInfoList;
    EXPECT_EQ(waiting.size(), 22u);
    // A box to send is named by giftId and delDate together, so both are taken from the same
    // waiting entry.
    const ProtWaitingBox box = waiting.front();
    EXPECT_NE(ask(PresentSendRequest{.friendCharId = -5, .giftId = box.giftId, .delDate = box.delDate})
                  .get<PresentSendReply>()
                  .result,
              0);
    // A generated player takes a box only once a friend.
    const int other = server::generatedPlayerId(0);
    const PresentSendRequest send{.friendCharId = other, .giftId = box.giftId, .delDate = box.delDate};
    EXPECT_EQ(ask(send).get<PresentSendReply>().result, errcode::Present_NotYourFriend);
    ask(FriendAddRequest{.friendCharId = other});
    // The very same request now succeeds, so the refusal before the friendship did not cost the
    // player the box.
    EXPECT_EQ(ask(send).get<PresentSendReply>().result, 0);
}

TEST_F(EventRules, ATryIsSoldOnlyWhileTheBossIsOut) {
    play(StartingSave::Veteran);
    int midnight = 0;
    // Tomorrow's midnight is the base, so the clock moves forward whatever the time of day at the
    // start.
    edit([&](Context& context) { midnight = context.startOfDay(context.today + 1); });
    standIn.setClock(midnight + 10 * 3600);
    const auto boss = ask(MidAutumnBossRequest{}).get<MidAutumnBossReply>();
    EXPECT_EQ(boss.bossId, 1);
    EXPECT_EQ(boss.bossStatus, -1);
    EXPECT_EQ(boss.playTime, 5);
    // In this message 0 means that nothing was sold and 1 that a try was bought, unlike replies
    // whose result 0 is success. Request and reply share one type.
    EXPECT_EQ(ask(MidAutumnBuyTryMessage{}).get<MidAutumnBuyTryMessage>().result, 0);

    // One minute past eleven the boss is out: the status goes from -1 to 0, and the bought try
    // raises playTime from 5 to 6.
    standIn.setClock(midnight + 11 * 3600 + 60);
    EXPECT_EQ(ask(MidAutumnBossRequest{}).get<MidAutumnBossReply>().bossStatus, 0);
    EXPECT_EQ(ask(MidAutumnBuyTryMessage{}).get<MidAutumnBuyTryMessage>().result, 1);
    EXPECT_EQ(ask(MidAutumnBossRequest{}).get<MidAutumnBossReply>().playTime, 6);
}

} // namespace

namespace {

/// The first match of a kind whose kick-off lies within the given seconds after `now`, but more than `after`.
const CupMatchRow* matchAhead(int64_t now, int64_t after, int64_t within, bool group) {
    // Returns the first hit in table order, which need not be the earliest kick-off. The lower
    // bound is excluded and the upper one included, so a match exactly 86400 seconds ahead falls
    // in the window (0, 86400] and not in (86400, 172800]. The result is null when no row fits, so
    // callers check it first.
    for (const CupMatchRow& row : meskar_activityWorldCup.match)
        if ((row.gameType == 1) == group && row.gameTime - now > after && row.gameTime - now <= within)
            return &row;
    return nullptr;
}

TEST_F(EventRules, AQuizBetIsTakenOnceWithinItsDayAndSettledAfterTheMatch) {
    play(StartingSave::Veteran);
    const int64_t now = standIn.now();
    const CupMatchRow* open = matchAhead(now, 0, 86400, true);
    const CupMatchRow* later = matchAhead(now, 86400, 172800, true);
    ASSERT_TRUE(open && later);
    const auto listed = ask(CupMatchesRequest{}).get<CupMatchesReply>().matchList;
    EXPECT_TRUE(std::ranges::any_of(listed, [&](const ProtCupMatch& match) { return match.matchId == later->id; }));

    const auto bet = [this](int matchId, int side, int tier) {
        return ask(CupBetRequest{.matchId = matchId, .state = side, .bet = tier}).get<CupBetReply>().result;
    };
    EXPECT_EQ(bet(later->id, 1, 1), errcode::WorldCup_NoOpen);
    EXPECT_EQ(bet(-1, 1, 1), errcode::WorldCup_NoMatch);
    EXPECT_EQ(bet(open->id, 3, 1), errcode::ZENRO_PROTISNOTLEGAL);
    EXPECT_EQ(bet(open->id, 2, 4), errcode::ZENRO_PROTISNOTLEGAL);
    EXPECT_EQ(bet(open->id, 2, 1), 0);
    // A second bet is refused even for the other side, and the list read next must still show side
    // 2.
    EXPECT_EQ(bet(open->id, 1, 1), errcode::WorldCup_AlreadyBet);
    const auto mine = ask(CupMatchesRequest{}).get<CupMatchesReply>().matchList;
    const auto record = std::ranges::find(mine, open->id, &ProtCupMatch::matchId);
    ASSERT_NE(record, mine.end());
    EXPECT_EQ(record->state, 2);

    standIn.setClock(open->gameTime + 3 * 3600);
    // This match already has a bet, yet the answer is OverTime: the time is checked before the
    // earlier bet.
    EXPECT_EQ(bet(open->id, 1, 1), errcode::WorldCup_OverTime);
    const auto history = ask(CupHistoryRequest{}).get<CupHistoryReply>().infoList;
    const auto guess = std::ranges::find(history, open->id, &ProtCupGuess::id);
    ASSERT_NE(guess, history.end());
    ASSERT_TRUE(guess->winSide >= 1 && guess->winSide <= 3);
    // The bet was on side 2, so a win of side 2 gives state 2 and a win of side 1 or 3 gives state
    // 1.
    EXPECT_EQ(guess->state, guess->winSide == 2 ? 2 : 1);
    EXPECT_TRUE(std::ranges::all_of(history, [](const ProtCupGuess& other) { return other.state >= 1; }));
}

} // namespace
