/*
 * Turns arena replies and table rows into what the screens draw, and supplies their localised
 * texts. Nothing is cached here: the player's power is read from DuelPublicNO, and the character
 * level and tables are read again on each call. That power must therefore be stored before an
 * opponent list is converted.
 */
#include "arena/arena_rules.h"

#include <algorithm>

#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "data/tables/shop.h"

namespace {

// The Chinese text is itself the lookup key, so editing a literal below also changes which entry
// is looked up.
std::string text(const char* source) {
    return NSLocalizedString(source, "新对决");
}

} // namespace

OpponentRating DuelDataGetRoleStarAndReward(int64_t mypower, int64_t enemypower) {
    // The arguments change places, as rateOpponent takes the enemy's power first; both are
    // int64_t, so the compiler would not notice a mix-up.
    return rateOpponent(enemypower, mypower);
}

std::vector<DuelOpponent> DuelDataGetRoleList(const std::vector<ProtArenaOpponent>& list) {
    std::vector<DuelOpponent> opponents;
    for (const ProtArenaOpponent& entry : list) {
        const OpponentRating rating = DuelDataGetRoleStarAndReward(DuelPublicNO->power, entry.fighting);
        opponents.push_back({.charId = entry.charId,
                             .name = entry.name,
                             .cardStaticId = entry.cardStaticId,
                             .cardDynamicId = entry.cardDynamicId,
                             .level = entry.level,
                             .fighting = entry.fighting,
                             .skillLevel = entry.skillLevel,
                             .beaten = entry.flag == 1,
                             .star = rating.star,
                             .reward = rating.winReward});
    }
    return opponents;
}

std::vector<DuelShopRow> DuelDataGetShopList(const std::vector<ProtExchangeCount>& counts) {
    std::vector<DuelShopRow> rows;
    for (const ExchangeGoodsRow* row : exchangeGoods(ExchangeShop::Magatama, QZGetGlobalCharLv())) {
        const auto count = std::ranges::find(counts, row->id, &ProtExchangeCount::exchangeId);
        // An id without a count has been exchanged 0 times. A buyTime of 0 becomes a timesLimit of
        // -1, which the shop reads as no limit, while a buyTime of 3 stays 3.
        rows.push_back({.id = row->id,
                        .dropId = row->dropId,
                        .dropData = QZGetDropDataDB(row->dropId),
                        .lvLimit = row->lvLimit,
                        .price = row->price.amount,
                        .order = row->order,
                        .times = count == counts.end() ? 0 : count->times,
                        .timesLimit = row->buyTime == 0 ? -1 : row->buyTime});
    }
    return rows;
}

int DuelDataGetRefreshPrice() {
    const DuelRefreshRow* row = meskar_duel.refresh.find(1);
    return row ? row->price : 0;
}

int64_t DuelDataGetRefreshTimeLimit() {
    // Without row 1 the limit is 0, so a cooldown of even one second has to be paid for.
    const DuelRefreshRow* row = meskar_duel.refresh.find(1);
    return row ? row->freeCooldownSeconds() : 0;
}

namespace DuelString {
std::string levelOf(int level) {
    // The number goes in after the lookup, so a translation has to keep the %d.
    return formatText(text("%d级"), level);
}
std::string winReward() {
    return text("胜利奖励");
}
std::string cooldown() {
    return text("刷新冷却时间：");
}
std::string buysLeft() {
    return text("今日剩余最大购买次数 : ");
}
std::string buy() {
    return text("购买");
}
std::string times() {
    return text("次");
}
std::string needs() {
    return text("需要");
}
std::string diamonds() {
    return text("元宝");
}
std::string payForCooldown(int price) {
    return formatText(text("刷新时间已用完，是否消耗%d元宝消除冷却时间"), price);
}
std::string askToBuy() {
    return text("您是否需要购买挑战次数？");
}
} // namespace DuelString
