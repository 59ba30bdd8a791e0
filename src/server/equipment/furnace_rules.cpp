/*
 * Runs the furnace, which melts cards and equipment down into goods and sets cards back to level
 * 1, and the mystery shop that belongs to it. The shop's stock and its used free refreshes are
 * kept in a section of the player. Regained refreshes are not added by a timer: currentShop works
 * them out from the server time whenever the shop is reached, so code that reads or changes the
 * shop has to go through it. Stock is drawn by restock, on the first opening and at each refresh,
 * and buy moves a row from the sale list to the bought list.
 */
#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/card_formulas.h"
#include "data/furnace_formulas.h"
#include "data/tables/item.h"
#include "data/tables/shopmystery.h"
#include "protocol/messages/stove.h"
#include "server/equipment/mystery_shop.h"
#include "server/features.h"
#include "server/model/economy.h"

namespace server {
namespace {

constexpr int furnaceFeature = 27;
constexpr size_t rowsOnSale = 6;

// The lists hold row ids of the shop table. A row is in one of them at a time, and both are empty
// just until the first stocking.
struct MysteryShop {
    static constexpr std::string_view sectionName = "mysteryShop";

    std::vector<int> forSale;
    std::vector<int> bought;
    /// Free refreshes that have been used and not yet regained.
    int usedRefreshes = 0;
    /// When the next of them is regained; 0 while none is missing.
    int nextRefreshAt = 0;
    FIELDS(forSale, bought, usedRefreshes, nextRefreshAt)

    int freeRefreshes() const { return QZGetFurnaceShopRefreshTimeLimit() - usedRefreshes; }
};

void requireFurnace(const Player& player) {
    require(player.isOpen(furnaceFeature), errcode::ZENRO_LEVELISNOTENOUGH);
}

// A card that wears equipment is refused. The card is copied, because the reference would not
// outlive removeCard while its level and experience are still needed for the silver.
std::vector<Goods> refineCard(Player& player, int cardId) {
    const Card card = required(player.findCard(cardId), errcode::CardSys_Error);
    require(isRefinableTemplate(card.templateId) && player.wornBy(cardId).empty(), errcode::CardSys_Error);
    player.removeCard(cardId);
    return {currency(Currency::jade, QZPublicGetFurnaceCardDrop(QZGetCardDataStar(card.templateId))),
            silver(levellingSilver(card.templateId, card.level, card.exp))};
}

// Worn pieces and pets are refused. As with cards, a copy is taken before the removal.
std::vector<Goods> refineEquip(Player& player, int equipId) {
    const Equip piece = required(player.findEquip(equipId), errcode::CardEquip_Error);
    require(piece.wearer == 0 && !isPetId(piece.templateId), errcode::CardEquip_Error);
    player.removeEquip(equipId);
    return {currency(Currency::strongStone, refinedEquipStones(piece.templateId, piece.level, piece.exp))};
}

// One request melts either cards or equipment, up to furnaceSlots of them. A list that does not
// parse becomes an empty one and is refused with it. An id given twice fails at its second turn,
// since the first has removed it.
RefineReply refine(Context& context, const RefineRequest& request) {
    requireFurnace(context.player);
    const bool ofCards = request.cardtype == rewardsType::card;
    const std::vector<int> ids = splitInts(request.cardid, '|').value_or(std::vector<int>{});
    require((ofCards || request.cardtype == rewardsType::equip) && !ids.empty() && ids.size() <= furnaceSlots,
            errcode::ZENRO_SYS_PARAM_ERROR);
    RefineReply reply;
    for (const int id : ids) {
        for (const Goods& goods : ofCards ? refineCard(context.player, id) : refineEquip(context.player, id)) {
            grant(context, goods);
            // Goods with a count of zero are left out of the text. Each of the others adds its
            // type and count, so 50 of type 3 reads "3_50|".
            if (goods.count > 0)
                reply.dropstr += formatText("%d_%d|", goods.type, goods.count);
        }
    }
    context.raise({.kind = GameEvent::Kind::Refined, .amount = static_cast<int>(ids.size())});
    return reply;
}

// Turns the levels back into silver for a price in diamonds. A card at level 1 is refused, even
// with some experience on it.
RebirthReply rebirth(Context& context, const RebirthRequest& request) {
    requireFurnace(context.player);
    require(request.cardtype == rewardsType::card, errcode::Stove_RebornCosttype);
    Card& card = required(context.player.findCard(request.cardid), errcode::Stove_RebornCosttype);
    require(card.level > 1, errcode::Stove_RebornCostlv);
    // Worked out before the reset, as it depends on the level and the experience that the next
    // lines wipe.
    const int refund = levellingSilver(card.templateId, card.level, card.exp);
    card.level = 1;
    card.exp = 0;
    charge(context, diamonds(QZGetCardDataRebornCost(card.templateId)));
    grant(context, silver(refund));
    return {.addgold = refund, .result = 0};
}

/// The rows that are in every list, and then different ones by weight.
void restock(MysteryShop& shop, Random& random) {
    shop.forSale.clear();
    shop.bought.clear();
    std::vector<const MysteryGoodsRow*> pool;
    int totalWeight = 0;
    for (const MysteryGoodsRow& row : meskar_shopmystery.shop) {
        // Fixed rows count towards rowsOnSale: with two of them, four more are drawn. If there are
        // more than six, all of them are listed and nothing is drawn.
        if (row.fixedRefresh != 0) {
            shop.forSale.push_back(row.id);
        } else {
            pool.push_back(&row);
            totalWeight += row.weights;
        }
    }
    // Draws without putting back. With weights 5, 3 and 2 a roll of 7 passes the first row (2
    // left) and stops at the second (-1), and the next roll is out of 7. totalWeight must stay the
    // sum of the pool's weights, or the walk could run past the end. A row of weight 0 is never
    // drawn, and the loop ends early when no weight is left.
    while (shop.forSale.size() < rowsOnSale && totalWeight > 0) {
        int roll = random.between(1, totalWeight);
        auto drawn = pool.begin();
        while ((roll -= (*drawn)->weights) > 0)
            ++drawn;
        shop.forSale.push_back((*drawn)->id);
        totalWeight -= (*drawn)->weights;
        pool.erase(drawn);
    }
}

int refreshInterval() {
    return clampToInt(QZGetFurnaceShopRefreshTimeSpace());
}

/// The player's shop, with the free refreshes that have accrued by now.
MysteryShop& currentShop(Context& context) {
    MysteryShop& shop = context.player.section<MysteryShop>();
    // Each regained refresh moves the time on by one interval from when it was due, not from now,
    // so no waiting is lost. With 3 used, the next due at 100, an interval of 50 and the time at
    // 160, two come back and the last is due at 200. Once none is missing the time returns to 0.
    while (shop.usedRefreshes > 0 && shop.nextRefreshAt <= context.now)
        shop.nextRefreshAt = --shop.usedRefreshes > 0 ? shop.nextRefreshAt + refreshInterval() : 0;
    return shop;
}

MysteryFreeRefreshReply tellFreeRefreshes(Context& context, const MysteryFreeRefreshRequest&) {
    const MysteryShop& shop = currentShop(context);
    return {.freereFreshCount = shop.freeRefreshes(), .freereFreshTime = shop.nextRefreshAt};
}

MysteryShopReply openShop(Context& context, const MysteryShopRequest&) {
    requireFurnace(context.player);
    MysteryShop& shop = currentShop(context);
    // A shop that is sold out still has its bought rows, so it isn't restocked here; that takes a
    // refresh.
    if (shop.forSale.empty() && shop.bought.empty())
        restock(shop, context.random);
    return {.shopCoin = context.player.amount(Currency::jade),
            .refreshTime = shop.nextRefreshAt,
            .freeCount = shop.freeRefreshes(),
            .shopedList = joinInts(shop.bought, "_"),
            .shopList = joinInts(shop.forSale, "_")};
}

MysteryRefreshReply refreshShop(Context& context, const MysteryRefreshRequest&) {
    requireFurnace(context.player);
    MysteryShop& shop = currentShop(context);
    if (shop.freeRefreshes() <= 0)
        charge(context, diamonds(QZGetFurnaceShopRefreshPrice()));
    else if (shop.usedRefreshes++ == 0)
        shop.nextRefreshAt = context.now + refreshInterval();
    restock(shop, context.random);
    return {
        .shopList = joinInts(shop.forSale, "_"), .freeCount = shop.freeRefreshes(), .refreshTime = shop.nextRefreshAt};
}

// True for role cards and for items whose row is marked with isBag 1; goods without an item row
// count as needing no room.
bool needsCardBag(const Goods& goods) {
    const ItemRow* item = meskar_item.item.find(goods.id);
    return isRoleCardId(goods.id) || (item && item->isBag == 1);
}

MysteryBuyReply buy(Context& context, const MysteryBuyRequest& request) {
    MysteryShop& shop = currentShop(context);
    // The erase doubles as the check that the row is on sale. Since the id then moves to the
    // bought list, a row can be bought once per stocking.
    require(std::erase(shop.forSale, request.shopId) > 0, errcode::Stove_ShopIdNotInList);
    shop.bought.push_back(request.shopId);
    const MysteryGoodsRow& row =
        required(meskar_shopmystery.shop.find(request.shopId), errcode::Stove_StaticTableError);
    // The wares are rolled before the payment, because whether a full card bag matters depends on
    // what was drawn.
    const std::vector<Goods> wares = rollDrop(context.random, row.dropid);
    require(!context.player.isCardBagFull() || std::ranges::none_of(wares, needsCardBag), errcode::ZENRO_BAGISFULL);
    charge(context, currency(row.currency, row.price));
    grant(context, wares);
    return {.shopId = row.id, .shopCoin = context.player.amount(Currency::jade)};
}

} // namespace

// Goes through currentShop, so asking may also update the stored count and time.
FreeRefreshes freeShopRefreshes(Context& context) {
    const MysteryShop& shop = currentShop(context);
    return {shop.freeRefreshes(), shop.nextRefreshAt};
}

void addFurnaceRules(Rules& rules) {
    rules.on(refine);
    rules.on(rebirth);
    rules.on(tellFreeRefreshes);
    rules.on(openShop);
    rules.on(refreshShop);
    rules.on(buy);
}

} // namespace server
