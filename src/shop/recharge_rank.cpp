/*
 * Turns the ranking's table and server replies into what its screens show. The settling time goes
 * from its reply into rechargeRankState, where the screen's countdown reads it, while a list goes
 * straight from its reply to the drawing code. initRechargeRank has to run before the first
 * request, since it registers both replies.
 */
#include "shop/recharge_rank.h"

#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/tables/activity.h"
#include "protocol/messages/recharge_rewards.h"
#include "shop/recharge_rank_screen.h"
#include "ui/drops.h"
#include "ui/requests.h"

GameState<RechargeRankState> rechargeRankState;

namespace {

constexpr size_t carouselCards = 15;
constexpr int firstRoleCard = 10001;
constexpr int lastRoleCard = 19999;

void QZResponeRechargeRankInfo(const RechargeRankInfoReply& reply) {
    rechargeRankState->rechargeRankEndTime = reply.updateTime;
}

/// The list that the reply's own kind names; the continuation of the list's request.
void QZResponeRechargeRankList(const RechargeRankingReply& reply) {
    // Any kind other than 1 is drawn as the player's own place.
    if (reply.rankType == 1)
        QZCreateRechargeRankListUI(reply.rankList);
    else
        QZCreateMyRechargeRankUI(reply.rankList);
}

} // namespace

std::string rechargeRankText(int minRank, int maxRank) {
    if (minRank == maxRank)
        return NSLocalizedString("第") + std::to_string(minRank) + NSLocalizedString("名");
    return NSLocalizedString("第") + std::to_string(minRank) + NSLocalizedString("名-第") + std::to_string(maxRank) +
           NSLocalizedString("名");
}

std::vector<int> QZGetRechargeRankRewardsList() {
    std::vector<int> ids;
    for (const RechargeRankRow& row : meskar_activity.rechargeRank) {
        // Bands without goods, or whose goods have no id, are skipped, so an index here need not
        // match the band's index.
        const std::optional<Goods> goods = QZGetDropItemInfo(row.reward);
        if (goods && goods->id)
            ids.push_back(*goods->id);
    }
    return ids;
}

std::vector<int> rechargeRankCarouselIds(std::vector<int> ids) {
    const size_t given = ids.size();
    // The original count stays the divisor while the list grows: with 4 ids, index 4 repeats
    // ids[0] and index 14 repeats ids[2]. An empty list stays empty, which also avoids a division
    // by zero.
    for (size_t index = given; given > 0 && index < carouselCards; ++index)
        ids.push_back(ids[index % given]);
    return ids;
}

std::vector<RankRewardLine> QZGetRechargeRankRewardsDetail() {
    std::vector<RankRewardLine> lines;
    for (const RechargeRankRow& row : meskar_activity.rechargeRank) {
        const std::optional<Goods> goods = QZGetDropItemInfo(row.reward);
        // A band without goods still gets its line, with id and count 0, so lines and bands match
        // one to one.
        lines.push_back({.id = goods ? goods->id.value_or(0) : 0,
                         .count = goods ? static_cast<int>(goods->count) : 0,
                         .str = rechargeRankText(row.minRank, row.maxRank)});
    }
    return lines;
}

std::string rechargeRankGoodsText(int id, int count) {
    std::string text;
    // Both bounds are included; ids outside them get no star prefix.
    if (id >= firstRoleCard && id <= lastRoleCard)
        text = std::to_string(QZGetCardDataStar(id)) + NSLocalizedString("星");
    return text + QZGetResConfArticleName(id) + "x" + std::to_string(count);
}

void initRechargeRank() {
    onReply(QZResponeRechargeRankInfo);
    // Registered without a handler, because the request's continuation draws the list.
    onReply<RechargeRankingReply>();
}

void QZRequestRechargeRankInfo() {
    // The continuation ignores the reply, as the registered handler is what stores the time.
    request<RechargeRankInfoReply>(RechargeRankInfoRequest{},
                                   [](const RechargeRankInfoReply&) { QZCreateRechargeRankUI(); });
}

void QZRequestRechargeRankList(int rankType) {
    request<RechargeRankingReply>(RechargeRankingRequest{.rankType = rankType}, QZResponeRechargeRankList);
}
