#include <algorithm>

#include <string>

#include "data/tables/activity.h"
#include "protocol/messages/recharge_rewards.h"
#include "server/features.h"
#include "server/frame/save.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"
#include "server/model/mailbox.h"

namespace server {
namespace {

/// The ranking settles every seventh day at midnight.
constexpr int daysPerRound = 7;
/// How many of the world's strongest players have bought diamonds, and what the first of them has bought.
constexpr int rankedOthers = 40;
constexpr int topRecharge = 28800;
constexpr int rechargeStep = 640;
constexpr int topListLength = 20;
/// The own list: the player with this many places on each side.
constexpr int neighbours = 2;

ProtRechargeRank entryOf(const Player& player, int total) {
    return {.charId = player.id(),
            .charName = player.name(),
            .cardStaticId = leaderCard(player).templateId,
            .totalRecharge = total,
            .rank = 0};
}

/// Everyone ranked, the player among them: more diamonds first, and the player after others of the same total.
std::vector<ProtRechargeRank> ranking(Context& context) {
    std::vector<ProtRechargeRank> ranks;
    const int count = std::min(rankedOthers, generatedPlayerCount());
    for (int place = 0; place < count; ++place) {
        const Player& other = generatedPlayer(context.world, generatedPlayerId(generatedPlayerCount() - 1 - place));
        ranks.push_back(entryOf(other, topRecharge - place * rechargeStep));
    }
    const int own = context.player.profile().rechargedDiamonds;
    const auto at =
        std::ranges::find_if(ranks, [own](const ProtRechargeRank& rank) { return rank.totalRecharge < own; });
    ranks.insert(at, entryOf(context.player, own));
    for (size_t place = 0; place < ranks.size(); ++place)
        ranks[place].rank = static_cast<int>(place) + 1;
    return ranks;
}

RechargeRankInfoReply rankInfo(Context& context, const RechargeRankInfoRequest&) {
    return {.updateTime = context.startOfDay((context.today / daysPerRound + 1) * daysPerRound)};
}

RechargeRankingReply rankList(Context& context, const RechargeRankingRequest& request) {
    require(request.rankType == 1 || request.rankType == 2, errcode::ZENRO_PROTISNOTLEGAL);
    std::vector<ProtRechargeRank> ranks = ranking(context);
    auto first = ranks.begin();
    auto last = ranks.begin() + std::min<ptrdiff_t>(topListLength, std::ssize(ranks));
    if (request.rankType == 2) {
        const auto own = std::ranges::find(ranks, context.player.id(), &ProtRechargeRank::charId);
        first = own - std::min<ptrdiff_t>(neighbours, own - ranks.begin());
        last = own + 1 + std::min<ptrdiff_t>(neighbours, ranks.end() - own - 1);
    }
    return {.rankType = request.rankType, .rankList = {first, last}};
}

/// The round of the ranking in which the player was last seen; -1 before the first.
struct RechargeRankSave {
    static constexpr std::string_view sectionName = "rechargeRank";
    int round = -1;
    FIELDS(round)
};

/// The first day that a player is seen after a round has ended settles it: a player who has bought diamonds is mailed
/// the reward of the band of the place held, once.
void settle(Context& context) {
    const int round = context.today / daysPerRound;
    RechargeRankSave& save = context.player.section<RechargeRankSave>();
    const bool ended = save.round >= 0 && save.round < round;
    save.round = round;
    if (!ended || context.player.profile().rechargedDiamonds <= 0)
        return;
    const std::vector<ProtRechargeRank> ranks = ranking(context);
    const int place = std::ranges::find(ranks, context.player.id(), &ProtRechargeRank::charId)->rank;
    for (const RechargeRankRow& band : meskar_activity.rechargeRank) {
        if (band.minRank <= place && place <= band.maxRank) {
            deliverDropMail(context, band.reward, "充值排行奖励",
                            "恭喜您在充值排行中位列第" + std::to_string(place) + "名，请收下奖励。");
            return;
        }
    }
}

} // namespace

void addRechargeRankRules(Rules& rules) {
    rules.onNewDay(settle);
    rules.on(rankInfo);
    rules.on(rankList);
}

} // namespace server
