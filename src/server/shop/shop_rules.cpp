/*
 * Runs the shop: it lists the goods, draws from pools, sells packs, card slots and stamina, and
 * announces unseen goods at login. The handlers share one ShopSave, whose maps are keyed by pool
 * id. A draw goes through the sale and VIP checks, the check for room in the bag and the charge,
 * and only then rolls and grants, advancing the counters after each roll. Looking at a timed pool
 * is not a pure read, since the first look starts its sale clock.
 */
#include <algorithm>
#include <set>

#include "data/card_formulas.h"
#include "data/goods.h"
#include "data/stamina.h"
#include "data/tables/cells.h"
#include "data/tables/shop.h"
#include "data/tables/vip.h"
#include "protocol/messages/icon_push.h"
#include "protocol/messages/shop.h"
#include "server/features.h"
#include "server/model/economy.h"

namespace server {
namespace {

constexpr int cardSlotsPrice = 50;
constexpr int cardSlotsBought = 5;
constexpr int staminaBought = 60;
constexpr int tenDraws = 10;
/// The badge of the shop's button.
constexpr int newGoodsIcon = 8;

// Indexing a map creates a missing entry as 0, which reads as nothing drawn yet and a free draw
// that is already due.
struct ShopSave {
    static constexpr std::string_view sectionName = "shop";

    /// By pool: draws made, or packs bought.
    std::map<int, int> draws;
    /// By pool: the server time of the next free draw.
    std::map<int, int> nextFree;
    /// By pool with a guarantee: draws since the guaranteed card last came.
    std::map<int, int> sinceGuarantee;
    /// By timed pool: when its sale ends.
    std::map<int, int> saleEnds;
    int staminaBoughtToday = 0;
    /// The rows that the player's list has shown; any other is announced as new.
    std::set<int> seen;
    FIELDS(draws, nextFree, sinceGuarantee, saleEnds, staminaBoughtToday, seen)
};

ShopListKind kindOf(const DrawPoolRow& pool) {
    return pool.listKind();
}

bool hasGuarantee(const DrawPoolRow& pool) {
    return kindOf(pool) == ShopListKind::Guarantee || kindOf(pool) == ShopListKind::SecondGuarantee;
}

bool isPack(const DrawPoolRow& pool) {
    return kindOf(pool) == ShopListKind::Pack || kindOf(pool) == ShopListKind::RisingPricePack;
}

/// When a timed pool's sale ends, counted from the first time the player saw it; 0 for a pool always on sale.
int saleEnd(ShopSave& shop, const DrawPoolRow& pool, int now) {
    const std::optional<int64_t> period = pool.salePeriodSeconds();
    if (!period)
        return 0;
    // Keeps an entry that exists, so only the first call sets the end. A period of 3600 first seen
    // at 1000 ends at 4600 however often the pool is looked at later.
    auto [end, added] = shop.saleEnds.try_emplace(pool.id, now + static_cast<int>(*period));
    return end->second;
}

bool isOnSale(ShopSave& shop, const DrawPoolRow& pool, int now) {
    const int end = saleEnd(shop, pool, now);
    // The end itself is outside the sale: with an end of 4600, the pool is sold at 4599 and gone
    // at 4600.
    return end == 0 || now < end;
}

const DrawPoolRow& poolOnSale(Context& context, ShopSave& shop, int giftId) {
    // An unknown id and a finished sale give the same error; the VIP condition is tested last.
    const DrawPoolRow& pool = required(meskar_shop.draw.find(giftId), errcode::Shop_isDown);
    require(isOnSale(shop, pool, context.now), errcode::Shop_isDown);
    require(!pool.refusal(context.player.vipBits(context.now)), errcode::ZENRO_VIPLEVEL_NOT_ENOUGH);
    return pool;
}

/// One entry of the pool's weights; the guaranteed one, the rarest, grows by the pool's multiple.
int rollEntry(Context& context, const DrawPoolRow& pool, int drawNumber, bool guaranteed) {
    // Also keeps the search below from dereferencing the end of an empty list.
    if (pool.weight.empty())
        return 0;
    // On equal weights the first entry counts as the rarest.
    const auto rarest = std::ranges::min_element(pool.weight, {}, &WeightedDrop::weight);
    if (guaranteed)
        return rarest->dropId;
    int total = 0;
    std::vector<int> weights;
    for (const WeightedDrop& entry : pool.weight) {
        // Compares addresses rather than weights, so just one entry grows even when others weigh
        // the same. Weights 10 and 90 with a multiple of 3 become 30 and 90, which lifts the
        // rarest from 10% to 25%. The floor of 1 means a multiple never lowers the weight.
        const int multiple = &entry == &*rarest && hasGuarantee(pool) ? std::max(1, pool.rateMultiple(drawNumber)) : 1;
        weights.push_back(entry.weight * multiple);
        total += weights.back();
    }
    // The upper bound of at least 1 keeps the range valid when the weights add up to 0.
    int roll = context.random.between(1, std::max(total, 1));
    for (size_t index = 0; index < weights.size(); ++index)
        if ((roll -= weights[index]) <= 0)
            return pool.weight[index].dropId;
    return pool.weight.back().dropId;
}

ProtDrawnGoods grantDrawn(Context& context, const Goods& goods) {
    // Cards and equipment are added singly, whatever count the goods carry, because the reply
    // names the id of the one new piece.
    if (isRoleCardId(goods.id))
        return {.itemId = goods.id, .count = 1, .cardDynamicId = context.player.addCard(goods.id).id};
    if (isEquipId(goods.id) || isPetId(goods.id))
        return {.itemId = goods.id, .count = 1, .cardDynamicId = context.player.addEquip(goods.id).id};
    grant(context, goods);
    // Goods without an id are reported by their type, and -1 says that no individual piece was
    // made.
    return {.itemId = goods.id != 0 ? goods.id : goods.type, .count = goods.count, .cardDynamicId = -1};
}

void drawOnce(Context& context, ShopSave& shop, const DrawPoolRow& pool, int dropId, DrawReply& reply) {
    for (const Goods& goods : rollDrop(context.random, dropId)) {
        reply.drawList.push_back(grantDrawn(context, goods));
        // The rarest drop restarts the count whether it was forced or came by luck. It is set to
        // -1 because the increment after the loop brings it to 0.
        if (hasGuarantee(pool) && dropId == std::ranges::min_element(pool.weight, {}, &WeightedDrop::weight)->dropId)
            shop.sinceGuarantee[pool.id] = -1;
    }
    if (hasGuarantee(pool))
        ++shop.sinceGuarantee[pool.id];
}

/// Charges a draw: free when its time has come, else its price in its currency.
void chargeDraw(Context& context, ShopSave& shop, const DrawPoolRow& pool, int count) {
    // Only a single draw can be free; ten at once are charged even when the free draw is due.
    if (count == 1 && kindOf(pool) == ShopListKind::FreeCardPack && shop.nextFree[pool.id] <= context.now) {
        // The wait runs from this draw and not from when it fell due, so unused free draws do not
        // pile up.
        shop.nextFree[pool.id] = context.now + pool.freeTime;
        return;
    }
    // A single draw is priced by its own number, so after 3 draws the price of the 4th is looked
    // up; ten draws have one flat price.
    const int price = count == 1 ? nthOrLast(pool.priceChange, shop.draws[pool.id] + 1) : pool.tenPrice;
    const bool ofFriendship = kindOf(pool) == ShopListKind::FriendDraw;
    charge(context, currency(ofFriendship ? rewardsType::friendShip : rewardsType::diamond, price),
           ofFriendship ? errcode::Shop_NotEnoughFriendShip : errcode::Shop_NotEnoughDiamond);
}

DrawReply draw(Context& context, const DrawRequest& request) {
    ShopSave& shop = context.player.section<ShopSave>();
    const DrawPoolRow& pool = poolOnSale(context, shop, request.giftId);
    require(!isPack(pool) && (request.drawType == 1 || request.drawType == 2), errcode::ZENRO_SYS_PARAM_ERROR);
    // Pools with a guarantee allow single draws only.
    require(!hasGuarantee(pool) || request.drawType == 1, errcode::ZENRO_SYS_PARAM_ERROR);
    const int count = request.drawType == 1 ? 1 : tenDraws;
    // Reserves one place per draw before anything is charged: with 95 of 100 places used, a single
    // draw passes and ten are refused.
    require(context.player.cardBagUsed() + count <= context.player.cardBagSize(), errcode::Shop_NotEnoughCardBag);
    chargeDraw(context, shop, pool, count);
    DrawReply reply{.result = 0, .giftId = pool.id};
    for (int number = 0; number < count; ++number) {
        // Read afresh on each pass because the counter moves: ten draws after 7 earlier ones are
        // numbered 8 to 17.
        const int drawNumber = shop.draws[pool.id] + 1;
        const bool lastOfTen = count == tenDraws && number == count - 1 && !pool.tenPack.empty();
        // The daily pack's counter promises its good gift to every tenth single draw.
        const bool tenthOfDaily =
            count == 1 && kindOf(pool) == ShopListKind::FreeCardPack && drawNumber % 10 == 0 && !pool.tenPack.empty();
        // The 1 stands for the draw being made: with a guarantee of 10 draws, nine misses force
        // the tenth.
        const bool guaranteed = hasGuarantee(pool) && shop.sinceGuarantee[pool.id] + 1 >= pool.guaranteeDraws();
        // A promised gift replaces the weighted roll of that draw.
        drawOnce(context, shop, pool,
                 lastOfTen || tenthOfDaily ? pool.tenPack.front() : rollEntry(context, pool, drawNumber, guaranteed),
                 reply);
        ++shop.draws[pool.id];
        // The bonus that the pack's screen promises for every draw; it comes beside the reveal, not in it.
        if (pool.bundle != 0)
            for (const Goods& goods : rollDrop(context.random, pool.bundle))
                grant(context, goods);
    }
    reply.drawTimes = shop.draws[pool.id];
    reply.nextDrawTime = shop.nextFree[pool.id];
    return reply;
}

BuyCardSlotsReply buyCardSlots(Context& context, const BuyCardSlotsRequest&) {
    charge(context, diamonds(cardSlotsPrice), errcode::Shop_NotEnoughDiamond);
    context.player.profile().boughtBagSlots += cardSlotsBought;
    return {.result = 0};
}

BuyStaminaReply buyStamina(Context& context, const BuyStaminaRequest&) {
    ShopSave& shop = context.player.section<ShopSave>();
    // The daily limit follows from all the diamonds ever recharged, not from today's.
    const int limit = vipTierReached(context.player.profile().rechargedDiamonds).powerBuy;
    require(shop.staminaBoughtToday < limit, errcode::Shop_NotEnoughBuyTimes);
    // Tested before the charge, so a player who is already rested does not pay.
    require(!context.player.isRested(), errcode::Shop_IsMaxVP);
    // Priced by the number of the coming purchase today: after two, the third price applies.
    charge(context, diamonds(staminaPrice(shop.staminaBoughtToday + 1)), errcode::Shop_NotEnoughDiamond);
    grant(context, stamina(staminaBought));
    ++shop.staminaBoughtToday;
    context.raise({GameEvent::Kind::StaminaBought});
    return {.result = 0};
}

ShopRowsReply listGoods(Context& context, const ShopRowsRequest&) {
    ShopSave& shop = context.player.section<ShopSave>();
    ShopRowsReply reply;
    for (const DrawPoolRow& pool : meskar_shop.draw) {
        if (!isOnSale(shop, pool, context.now))
            continue;
        // Being listed counts as being seen, which keeps the pool out of the next login's
        // announcement.
        shop.seen.insert(pool.id);
        reply.shopInfoList.push_back({.giftId = pool.id,
                                      .drawTimes = shop.draws[pool.id],
                                      .downTime = saleEnd(shop, pool, context.now),
                                      .nextDrawTime = shop.nextFree[pool.id]});
    }
    return reply;
}

StaminaPurchasesReply tellStaminaPurchases(Context& context, const StaminaPurchasesRequest&) {
    return {.drawTimes = context.player.section<ShopSave>().staminaBoughtToday};
}

BuyPackReply buyPacks(Context& context, const BuyPackRequest& request) {
    ShopSave& shop = context.player.section<ShopSave>();
    const DrawPoolRow& pool = poolOnSale(context, shop, request.giftId);
    const bool rising = kindOf(pool) == ShopListKind::RisingPricePack;
    // A rising pack is sold one at a time, any other pack singly or by ten.
    require(isPack(pool) && (request.buyCount == 1 || (!rising && request.buyCount == tenDraws)),
            errcode::ZENRO_SYS_PARAM_ERROR);
    int& bought = shop.draws[pool.id];
    // All or nothing: with a limit of 20 and 15 bought, a request for ten is refused.
    require(bought + request.buyCount <= pool.numLimit, errcode::Shop_IsMaxDraw);
    int64_t price = 0;
    for (int number = 1; number <= request.buyCount; ++number)
        price += pool.price(bought + number);
    // The sum prices each pack by its own number: with 2 bought, ten more cost the prices of
    // numbers 3 to 12.
    charge(context, diamonds(static_cast<int>(price)), errcode::Shop_NotEnoughDiamond);
    for (int number = 0; number < request.buyCount; ++number)
        grantDrop(context, pool.packDrop());
    // Raised only now, because the limit and the prices above are reckoned from the old count.
    bought += request.buyCount;
    return {.dropId = pool.packDrop(), .giftId = pool.id, .buyCount = request.buyCount};
}

/// Marks the goods on sale that the player has not seen in the list yet.
void announceNewGoods(Context& context) {
    ShopSave& shop = context.player.section<ShopSave>();
    BadgesPush push;
    for (const DrawPoolRow& pool : meskar_shop.draw)
        if (!shop.seen.contains(pool.id) && isOnSale(shop, pool, context.now))
            push.iconList.push_back({.iconType = newGoodsIcon, .value = 1, .tye = pool.id});
    if (!push.iconList.empty())
        context.push(push);
}

/// Stamina purchases and the rising packs start again each day.
void startDay(Context& context) {
    ShopSave& shop = context.player.section<ShopSave>();
    shop.staminaBoughtToday = 0;
    // Other pools keep their counts, so the limit of an ordinary pack holds for good, while a
    // rising pack gets its limit and its first price back each day.
    for (const DrawPoolRow& pool : meskar_shop.draw)
        if (kindOf(pool) == ShopListKind::RisingPricePack)
            shop.draws.erase(pool.id);
}

} // namespace

void addShopRules(Rules& rules) {
    rules.on(draw);
    rules.on(buyCardSlots);
    rules.on(buyStamina);
    rules.on(listGoods);
    rules.on(tellStaminaPurchases);
    rules.on(buyPacks);
    rules.onNewDay(startDay);
    rules.onLogin(announceNewGoods);
}

} // namespace server
