/*
 * Checks the shop's table and works out what draws, exchanges and stamina purchases cost and
 * whether a player may make them. Functions that take a pool id look the pool up in meskar_shop
 * and give a neutral answer when it is unknown. exchangeGoods picks the rows of one exchange shop,
 * whose own methods then tell price, stock and locks. Purchase counts come from the caller, as
 * nothing is stored here.
 */
#include "data/tables/shop.h"

#include "base/format.h"
#include "data/loader/define.h"
#include "data/row_search.h"
#include "data/stamina.h"
#include "data/tables/dropdb.h"
#include "data/tables/vip.h"

#include <algorithm>

DEFINE_TABLE(ShopTable, meskar_shop);

namespace {

constexpr size_t showcaseSize = 15;

// The level window includes both ends. The guild's shops list their rows at any level, and
// isLocked tells which of them are closed to the player.
bool isListed(const ExchangeGoodsRow& row, int level) {
    switch (row.type) {
    case ExchangeShop::Magatama:
    case ExchangeShop::Honour:
        return row.minLv <= level && level <= row.maxLv;
    case ExchangeShop::InvasionSoul:
        return row.lvLimit <= level;
    default:
        return true;
    }
}

} // namespace

void ShopTable::check() const {
    checkColumn(draw, "tenPack", &DrawPoolRow::tenPack, DropDB);
    checkColumn(draw, "bundle", &DrawPoolRow::bundle, DropDB);
    checkColumn(shop, "dropId", &ExchangeGoodsRow::dropId, DropDB);
    for (const DrawPoolRow& pool : draw) {
        // A weight entry holds its drop id inside a pair, and cycle holds goods ids instead of
        // drop ids, so neither goes through checkColumn.
        for (const WeightedDrop& entry : pool.weight)
            checkId(draw, pool.id, "weight", entry.dropId, DropDB);
        for (const int goodsId : pool.cycle)
            checkTemplateId(draw, pool.id, "cycle", goodsId);
    }
}

ShopListKind DrawPoolRow::listKind() const {
    using enum ShopListKind;
    constexpr ShopListKind kinds[] = {FriendDraw,      CardPack,     Guarantee,      Pack,
                                      SecondGuarantee, FreeCardPack, RisingPricePack};
    // drawType is a position in the list above, not the enum's value: 1 gives FriendDraw, 5 gives
    // SecondGuarantee, and 0 or 8 gives CardPack.
    return drawType >= 1 && drawType <= std::ssize(kinds) ? kinds[drawType - 1] : CardPack;
}

int64_t DrawPoolRow::price(int n) const {
    if (listKind() == ShopListKind::Pack)
        return nthOrLast(priceChange, 1);
    // With priceChange {100, 20}, the third draw costs 100 + 2 * 20 = 140. A shorter list is read
    // like that of the other kinds.
    if (listKind() == ShopListKind::RisingPricePack && priceChange.size() >= 2)
        return priceChange[0] + int64_t{n - 1} * priceChange[1];
    return nthOrLast(priceChange, n);
}

std::optional<int64_t> DrawPoolRow::salePeriodSeconds() const {
    if (timeLimit.size() < 2)
        return std::nullopt;
    return int64_t{timeLimit[1]} * 60;
}

int64_t ExchangeGoodsRow::priceAfter(int exchanges) const {
    if (type != ExchangeShop::InvasionSoul)
        return price.amount;
    // With amount 50, increase 10 and maxPrice 80, the price is 70 after 2 exchanges and stays at
    // 80 from the third on.
    return std::min<int64_t>(price.amount + int64_t{exchanges} * increase, maxPrice);
}

bool ExchangeGoodsRow::canExchange(int exchanges) const {
    const bool isGuildShop = type == ExchangeShop::GuildShop || type == ExchangeShop::GuildExchange;
    // In the guild's shops a buyTime of 0 reaches the comparison, which no count from 0 up can
    // pass.
    return (buyTime == 0 && !isGuildShop) || exchanges < buyTime;
}

bool ExchangeGoodsRow::isLocked(int level, int guildLevel, int64_t raidDamage) const {
    if (type == ExchangeShop::GuildShop)
        return level < lvLimit || guildLevel < societyLimit;
    return type == ExchangeShop::GuildExchange && raidDamage < hurtLimit;
}

int64_t drawPrice(int poolId, int n) {
    const DrawPoolRow* pool = meskar_shop.draw.find(poolId);
    return pool ? pool->price(n) : 0;
}

std::optional<std::string> drawRefusal(int poolId, int vipBits) {
    const DrawPoolRow* pool = meskar_shop.draw.find(poolId);
    return pool ? pool->refusal(vipBits) : std::nullopt;
}

std::optional<std::string> DrawPoolRow::refusal(int vipBits) const {
    if (!vipLv || vipLv->admits(vipBits))
        return std::nullopt;
    // Equal flags name no single card, so the text says VIP; otherwise the flag that is set picks
    // the weekly or the monthly card.
    const char* card = vipLv->week == vipLv->month ? "VIP" : vipLv->week == 1 ? "周卡" : "月卡";
    return formatText("%s专属卡包，是否马上购买%s", card, card);
}

std::vector<int> drawShowcase(int poolId) {
    const DrawPoolRow* pool = meskar_shop.draw.find(poolId);
    if (!pool || pool->cycle.empty())
        return {};
    std::vector<int> goods = pool->cycle;
    // The growing size is also the next index: with 4 goods, the fifth place takes 4 % 4 = 0, the
    // first again. A list longer than the showcase stays whole.
    while (goods.size() < showcaseSize)
        goods.push_back(pool->cycle[goods.size() % pool->cycle.size()]);
    return goods;
}

int staminaPrice(int n) {
    const PriceRow* row = meskar_shop.power.find(n);
    return row ? row->price : 0;
}

bool canBuyStamina(int purchasesToday, int64_t totalRecharge, int stamina) {
    return purchasesToday < vipTierReached(totalRecharge).powerBuy && stamina < staminaCap;
}

std::vector<const ExchangeGoodsRow*> exchangeGoods(ExchangeShop shop, int level) {
    auto rows = rowsWhere(meskar_shop.shop,
                          [&](const ExchangeGoodsRow& row) { return row.type == shop && isListed(row, level); });
    // Rows with equal order keep their sheet order, as do all rows of the other shops.
    if (shop == ExchangeShop::Magatama || shop == ExchangeShop::InvasionSoul)
        std::ranges::stable_sort(rows, {}, &ExchangeGoodsRow::order);
    return rows;
}
