/*
 * Plays the invasion as a client would and checks what the server answers about bosses, vigor,
 * rewards, rankings and praise. Each test starts from a named save through play, sends requests
 * with ask, and uses edit to read or change the player directly where no request serves. State
 * carries over from one request to the next, so the expected numbers form a chain and the requests
 * cannot be reordered freely. Refusals arrive in two ways, as a result field of the proper reply
 * or as an ErrorCodePush, and refusal reads the second kind.
 */
#include "data/errcode.h"
#include "data/goods.h"
#include "data/tables/dawninvade.h"
#include "protocol/messages/error.h"
#include "protocol/messages/hero_ladder.h"
#include "protocol/messages/invasion.h"
#include "server/model/economy.h"
#include "server/model/player.h"
#include "server/test_client.h"

using namespace server;

namespace {

class InvasionRules : public RulesTest {
protected:
    // Asks the server anew on each call, so the list reflects the clock and the claims made up to
    // that moment.
    std::vector<ProtBoss> bosses() { return ask(BossListRequest{}).get<BossListReply>().rand_boss_list; }

    /// The first boss of the list that passes the test.
    ProtBoss bossWhere(const std::function<bool(const ProtBoss&)>& test) {
        for (const ProtBoss& boss : bosses())
            if (test(boss))
                return boss;
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an
        // empty boss.
        ADD_FAILURE() << "no such boss";
        return {};
    }

    // Gives 0 when the answer holds no ErrorCodePush, and the last one's code when it holds
    // several. A request refused through its own reply's result field therefore also reads as 0
    // here.
    int refusal(MessageView request) {
        const auto errors = ask(request).all<ErrorCodePush>();
        return errors.empty() ? 0 : errors.back().result;
    }
};

TEST_F(InvasionRules, VigorIsTheLaddersAndIsBoughtByThePack) {
    play(StartingSave::Hoarder);
    const ProtBoss live = bossWhere([](const ProtBoss& boss) { return boss.boss_status == 0 && boss.boss_hp == 1500; });
    // The save starts with too little vigor for an attack, which the purchases below depend on.
    EXPECT_EQ(ask(BossAttackRequest{.bossid = live.boss_groupid, .type = 0}).get<BossAttackReply>().result,
              errcode::randboss_no_enough_jingli);

    int before = 0;
    edit([&](Context& context) { before = context.player.amount(rewardsType::diamond); });
    EXPECT_EQ(ask(BuyVigorRequest{.type = 10}).get<BuyVigorReply>().jingli, 10);
    int after = 0;
    edit([&](Context& context) { after = context.player.amount(rewardsType::diamond); });
    // The price comes from the table row of the pack, so a change of the table does not break the
    // test.
    EXPECT_EQ(before - after, meskar_dawninvade.energysell.at(10).Price);
    // The ladder reports the 10 just bought for the invasion: both features draw on one store of
    // vigor.
    EXPECT_EQ(ask(LadderStateRequest{}).get<LadderStateReply>().jingli, 10);

    // An attack of type 1 takes 2 vigor, so 10 becomes 8, and a pack of 1 then makes it 9.
    EXPECT_EQ(ask(BossAttackRequest{.bossid = live.boss_groupid, .type = 1}).get<BossAttackReply>().result, 0);
    EXPECT_EQ(ask(InvasionStateRequest{}).get<InvasionStateReply>().jingli, 8);
    EXPECT_EQ(ask(BuyVigorRequest{.type = 1}).get<BuyVigorReply>().jingli, 9);
    EXPECT_EQ(ask(BuyVigorRequest{.type = 7}).get<BuyVigorReply>().result, errcode::ZENRO_SYS_PARAM_ERROR);

    // Charges exactly what the player holds, leaving 0 diamonds, so the next purchase fails for
    // want of them.
    edit([](Context& context) { charge(context, diamonds(context.player.amount(rewardsType::diamond))); });
    EXPECT_EQ(ask(BuyVigorRequest{.type = 1}).get<BuyVigorReply>().result, 5);
    edit([](Context& context) { grant(context, diamonds(1000)); });
    // This reply goes unchecked; its purpose is to fill the vigor from 9 so far that not even a
    // single point can be added.
    ask(BuyVigorRequest{.type = 10});
    EXPECT_EQ(ask(BuyVigorRequest{.type = 1}).get<BuyVigorReply>().result, errcode::randboss_jingli_max);
}

TEST_F(InvasionRules, AKilledBossPaysOnceAndALiveOneNotAtAll) {
    play(StartingSave::Veteran);
    const ProtBoss killed = bossWhere([](const ProtBoss& boss) { return boss.boss_status == 1; });
    const ProtBoss live = bossWhere([](const ProtBoss& boss) { return boss.boss_status == 0 && boss.boss_hp == 1500; });
    // Asked first, while nothing has been claimed, so the total checked below would also reveal a
    // payment for the live boss.
    EXPECT_EQ(ask(BossRewardRequest{.bossid = live.boss_groupid}).get<BossRewardReply>().result,
              errcode::randboss_no_kill);

    const BossRewardReply reward = ask(BossRewardRequest{.bossid = killed.boss_groupid}).get<BossRewardReply>();
    EXPECT_EQ(reward.result, 0);
    EXPECT_EQ(reward.find, meskar_dawninvade.bosslist.at(killed.boss_grouptemplateid).findDrop);
    EXPECT_EQ(reward.kill, -1); // somebody else struck the last blow
    EXPECT_EQ(reward.reward, 70);
    // With 70 paid, 170 means that 100 were held before; paying twice would give 240.
    EXPECT_EQ(ask(InvasionStateRequest{}).get<InvasionStateReply>().zhanji, 170);
    // A second claim is still told apart from one for an unknown boss, even though the claimed
    // boss no longer stands in the list.
    EXPECT_EQ(ask(BossRewardRequest{.bossid = killed.boss_groupid}).get<BossRewardReply>().result,
              errcode::randboss_zhanji_fetched);
    for (const ProtBoss& boss : bosses())
        EXPECT_NE(boss.boss_groupid, killed.boss_groupid);
    // A boss that is gone is told as the general error, which the client shows as such.
    EXPECT_EQ(refusal(BossDamageRankingRequest{.bossid = 99}), errcode::randboss_dawninvade_escaped);
}

TEST_F(InvasionRules, PraiseGoesToTheTopFiveOncePerDay) {
    play(StartingSave::Veteran);
    // The login's query of a day whose top list was seen brings none; later queries do.
    EXPECT_TRUE(ask(InvasionTopRequest{.type = 1}).get<InvasionTopReply>().rank_list.empty());
    const std::vector<ProtInvasionRank> top = ask(InvasionTopRequest{.type = 1}).get<InvasionTopReply>().rank_list;
    // An assertion that stops the test, because top[1] is read next.
    ASSERT_EQ(top.size(), 5u);
    EXPECT_EQ(top[1].praise_count, 3);
    EXPECT_EQ(ask(InvasionPraiseRequest{.charid = login.charId}).get<InvasionPraiseReply>().result,
              errcode::randboss_praised_self);
    const std::vector<ProtInvasionRank> around =
        ask(InvasionRankingRequest{.type = 1}).get<InvasionRankingReply>().rank_list;
    ASSERT_FALSE(around.empty());
    // Only players who have reached the invasion stand in its rankings.
    for (const auto& list : {top, around})
        for (const ProtInvasionRank& row : list)
            EXPECT_GE(row.level, featureOpeningLevel(21)) << row.charname;
    // The first row around the player must lie outside the top five for this refusal, so the save
    // has to rank the player well below them.
    EXPECT_EQ(ask(InvasionPraiseRequest{.charid = around.front().charid}).get<InvasionPraiseReply>().result,
              errcode::randboss_no_first_rank);
    // Index 1 is the second place, hence praise_rank 2.
    EXPECT_EQ(ask(InvasionPraiseRequest{.charid = top[1].charid}).get<InvasionPraiseReply>().praise_rank, 2);
    EXPECT_EQ(ask(InvasionPraiseRequest{.charid = top[1].charid}).get<InvasionPraiseReply>().result,
              errcode::randboss_praised);
    // Up from 3 to 4: the accepted praise counted once and the repeated one added nothing.
    EXPECT_EQ(ask(InvasionTopRequest{.type = 1}).get<InvasionTopReply>().rank_list[1].praise_count, 4);
}

} // namespace

namespace {

TEST_F(InvasionRules, OthersKillTheBossesThatTheyKnowAndShareOneADay) {
    play(StartingSave::Veteran);
    const ProtBoss live = bossWhere([](const ProtBoss& boss) { return boss.boss_status == 0 && boss.boss_hp == 1500; });
    // Half an hour is enough for the other players to finish the boss. The pushes about it and the
    // new list come in the same answer, so one request serves both checks.
    standIn.advanceClock(1800);
    const Answer answer = ask(BossListRequest{});
    const std::vector<BossKilledPush> killed = answer.all<BossKilledPush>();
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_EQ(killed.front().bossid, live.boss_groupid);
    // No damage is credited to a player who never attacked.
    EXPECT_EQ(killed.front().hurt_value, 0);
    // The player never hit it, so it leaves the list.
    for (const ProtBoss& boss : answer.get<BossListReply>().rand_boss_list)
        EXPECT_NE(boss.boss_groupid, live.boss_groupid);

    // After a further day the share is pushed along with an unrelated state request, not only with
    // the boss list.
    standIn.advanceClock(86400);
    const std::vector<BossSharedPush> shared = ask(InvasionStateRequest{}).all<BossSharedPush>();
    ASSERT_EQ(shared.size(), 1u);
    // The push carries just an id, so the list is asked for again to see that the shared boss is
    // there and alive.
    EXPECT_TRUE(std::ranges::any_of(bosses(), [&](const ProtBoss& boss) {
        return boss.boss_groupid == shared.front().bossid && boss.boss_status == 0;
    }));
}

} // namespace
