#include <algorithm>

#include "protocol/messages/recharge_rewards.h"
#include "server/frame/clock.h"
#include "server/model/mailbox.h"
#include "server/test_client.h"

namespace {

using server::StartingSave;
using RechargeRankRules = RulesTest;

// Gives a pointer into the list it is handed, or null when the name is absent. The list has to
// outlive the pointer, so callers keep it in a named variable and do not pass a temporary.
const ProtRechargeRank* ownEntry(const std::vector<ProtRechargeRank>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &ProtRechargeRank::charName);
    return found == list.end() ? nullptr : &*found;
}

TEST_F(RechargeRankRules, ThePlayerClimbsByTheDiamondsBoughtAndSeesTheNeighbours) {
    play(StartingSave::Veteran);
    const auto ranks = [this](int rankType) {
        const RechargeRankingReply reply =
            ask(RechargeRankingRequest{.rankType = rankType}).get<RechargeRankingReply>();
        EXPECT_EQ(reply.rankType, rankType);
        return reply.rankList;
    };
    std::string name;
    edit([&](server::Context& context) { name = context.player.name(); });

    const std::vector<ProtRechargeRank> top = ranks(1);
    ASSERT_EQ(top.size(), 20u);
    // Ranks count from 1 without gaps, while equal totals may stand side by side.
    for (size_t place = 0; place < top.size(); ++place) {
        EXPECT_EQ(top[place].rank, static_cast<int>(place) + 1);
        EXPECT_FALSE(top[place].charName.empty());
        EXPECT_GT(top[place].cardStaticId, 0);
        if (place > 0) {
            EXPECT_LE(top[place].totalRecharge, top[place - 1].totalRecharge);
        }
    }
    EXPECT_EQ(ownEntry(top, name), nullptr) << "a player who bought nothing is not at the top";

    const std::vector<ProtRechargeRank> own = ranks(2);
    ASSERT_EQ(own.size(), 3u) << "the last place has only the two above it";
    EXPECT_EQ(own.back().charName, name);
    EXPECT_EQ(own.back().totalRecharge, 0);

    // One diamond more than third place held takes that place, as index 2 is rank 3. The
    // neighbours then number five: two above, the player and two below.
    edit([&](server::Context& context) { context.player.profile().rechargedDiamonds = top[2].totalRecharge + 1; });
    const std::vector<ProtRechargeRank> climbed = ranks(1);
    const ProtRechargeRank* entry = ownEntry(climbed, name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->rank, 3);
    EXPECT_EQ(ranks(2).size(), 5u);
}

TEST_F(RechargeRankRules, TheRankingSettlesAtTheComingWeeksEndAndRefusesAnUnknownList) {
    play(StartingSave::Veteran);
    const int end = ask(RechargeRankInfoRequest{}).get<RechargeRankInfoReply>().updateTime;
    int now = 0;
    edit([&](server::Context& context) { now = context.now; });
    EXPECT_GT(end, now);
    // The bound is inclusive, so an end exactly seven days off still passes.
    EXPECT_LE(end, now + 7 * server::secondsPerDay);
    EXPECT_TRUE(ask(RechargeRankingRequest{.rankType = 3}).all<RechargeRankingReply>().empty());
}

TEST_F(RechargeRankRules, TheEndOfARoundMailsABuyerTheRewardOfThePlaceHeldOnce) {
    play(StartingSave::Veteran);
    const auto rankingMails = [this] {
        std::vector<std::string> titles;
        edit([&](server::Context& context) {
            for (const server::StoredMail& mail : context.player.read<server::MailboxSave>().mails)
                if (mail.title == "充值排行奖励")
                    titles.push_back(mail.content);
        });
        return titles;
    };
    // Moves one minute past the end of the running round: with an end 1000 seconds away the clock
    // advances by 1060. The request that follows gives the server an occasion to settle the round.
    const auto toNextRound = [this] {
        int now = 0;
        edit([&](server::Context& context) { now = context.now; });
        standIn.advanceClock(ask(RechargeRankInfoRequest{}).get<RechargeRankInfoReply>().updateTime - now + 60);
        ask(RechargeRankInfoRequest{});
    };
    toNextRound();
    EXPECT_TRUE(rankingMails().empty()) << "a player who bought nothing is not ranked";

    // Set after the first round has closed, so the purchase counts towards the second.
    edit([](server::Context& context) { context.player.profile().rechargedDiamonds = 100'000; });
    toNextRound();
    ASSERT_EQ(rankingMails().size(), 1u);
    EXPECT_NE(rankingMails().front().find("第1名"), std::string::npos);
    standIn.advanceClock(server::secondsPerDay);
    ask(RechargeRankInfoRequest{});
    EXPECT_EQ(rankingMails().size(), 1u) << "a round pays once";
}

} // namespace
