#pragma once

#include "data/sheet.h"
#include "data/tables/cells.h"

/// How the shop lists and sells an entry.
enum class ShopListKind {
    CardSlots = 1,
    Stamina = 2,
    CardPack = 3,
    Guarantee = 4,
    FriendDraw = 5,
    Pack = 6,
    SecondGuarantee = 7,
    FreeCardPack = 8,
    RisingPricePack = 9
};

/// A cell [drop id, weight per 10000].
struct WeightedDrop {
    int dropId = 0;
    int weight = 0;
    FIELDS(dropId, weight)
};

struct DrawPoolRow : SheetRow {
    std::string name;
    int type = 1;
    std::optional<VipCardFlags> vipLv; ///< empty lets anyone draw
    int cashLimit = 0;
    int openServiceDay = 0;
    int lvLimit = 0;
    int currency = 0;
    std::vector<int> priceChange; ///< the price of each draw, or the first price and its increase
    int probChange = 0;
    std::vector<int> multiplying; ///< the drop-rate multiple of each draw
    int tenPrice = 0;
    std::vector<int> tenPack;
    std::vector<int> timeLimit; ///< the second element is the sale period in minutes
    int bundle = 0;
    std::vector<int> undoubtedly; ///< the first element is the draws within which the guaranteed card comes
    int numLimit = 0;
    int drawType = 0;
    int freeTime = 0; ///< seconds from one free draw to the next
    std::vector<WeightedDrop> weight;
    std::vector<int> cycle; ///< goods of the showcase
    int isMail = 0;
    FIELDS(name, type, vipLv, cashLimit, openServiceDay, lvLimit, currency, priceChange, probChange, multiplying,
           tenPrice, tenPack, timeLimit, bundle, undoubtedly, numLimit, drawType, freeTime, weight, cycle, isMail)

    ShopListKind listKind() const;
    /// The text for a player who lacks the VIP card; nothing when the player may draw.
    std::optional<std::string> refusal(int vipBits) const;
    /// The price of the n-th draw, from 1.
    int64_t price(int n) const;
    /// The drop-rate multiple of the n-th draw, from 1.
    int rateMultiple(int n) const { return nthOrLast(multiplying, n); }
    /// What a resource pack holds: the first drop of its weights; 0 for none.
    int packDrop() const { return weight.empty() ? 0 : weight.front().dropId; }
    int guaranteeDraws() const { return undoubtedly.empty() ? 1 : undoubtedly.front(); }
    /// Nothing for a pool that is always on sale.
    std::optional<int64_t> salePeriodSeconds() const;
};

enum class ExchangeShop { Magatama = 1, Honour = 2, InvasionSoul = 3, GuildExchange = 4, GuildShop = 5 };

struct ExchangeGoodsRow : SheetRow {
    ExchangeShop type = ExchangeShop::Magatama;
    int dropId = 0;
    PriceCell price;
    int buyTime = 0; ///< exchanges per player and period; 0 is unlimited, and sold out in the guild's shops
    int order = 0;
    int lvLimit = 0;
    int minLv = 0;
    int maxLv = 999;
    int societyLimit = 0;  ///< guild level needed
    int64_t hurtLimit = 0; ///< raid damage needed
    int increase = 0;
    int maxPrice = 0;
    int rankLimit = 0;
    FIELDS(type, dropId, price, buyTime, order, lvLimit, minLv, maxLv, societyLimit, hurtLimit, increase, maxPrice,
           rankLimit)

    /// The price after so many exchanges; it rises only in the soul shop.
    int64_t priceAfter(int exchanges) const;
    /// Whether another exchange may be made: a row of the guild's shops without purchases is sold out, any other
    /// has no limit.
    bool canExchange(int exchanges) const;
    /// Whether one of the guild's two shops locks the row.
    bool isLocked(int level, int guildLevel, int64_t raidDamage) const;
};

struct ShopTable {
    Sheet<DrawPoolRow> draw;
    Sheet<ExchangeGoodsRow> shop;
    Sheet<PriceRow> power;
    FIELDS(draw, shop, power)
    void check() const;
};

extern const ShopTable& meskar_shop;

/// The price of a pool's n-th draw; 0 for an unknown pool.
int64_t drawPrice(int poolId, int n);

/// The pool's refusal of a player with that VIP bit set; an unknown pool refuses nobody.
std::optional<std::string> drawRefusal(int poolId, int vipBits);

/// The goods that turn in a pool's showcase, repeated to fill it; empty for an unknown pool.
std::vector<int> drawShowcase(int poolId);

/// The diamond price of the day's n-th stamina purchase; 0 without a row.
int staminaPrice(int n);

/// Whether another stamina purchase is offered today.
bool canBuyStamina(int purchasesToday, int64_t totalRecharge, int stamina);

/// The rows that an exchange shop lists for a player of that level, in list order.
std::vector<const ExchangeGoodsRow*> exchangeGoods(ExchangeShop shop, int level);
