/*
 * Keeps an offer of goods drawn by weight and sells each of them once for points. Opening the shop
 * and buying both go through pointsOf, which draws a new offer when there is none or its time has
 * run out, while a paid refresh draws one directly. Each draw also sets the time of the next, and
 * the offer map serves as both the list of goods and the record of what was bought.
 */
#include <algorithm>

#include "data/errcode.h"
#include "data/tables/shop_integral.h"
#include "protocol/messages/points_shop.h"
#include "server/activities/activity_rules.h"
#include "server/features.h"
#include "server/model/economy.h"

// The points shop: six goods drawn by weight from the sheet, each bought once with points until the list renews itself
// after the refresh interval, or at once for diamonds.

namespace server {
namespace {

constexpr int goodsOnOffer = 6;
constexpr int seasonedPoints = 1000;

// The empty offer of a new save is what brings about the first draw.
struct PointsSave {
    static constexpr std::string_view sectionName = "pointsShop";

    int points = 0;
    std::map<int, int> offer; ///< goods id to the times bought
    int refreshAt = 0;
    FIELDS(points, offer, refreshAt)
};

const PointsRefreshRow& refreshTerms() {
    return meskar_shopIntegral.refresh.at(1);
}

// Draws without repeats: each chosen row leaves the pool, so its weight no longer counts in the
// next roll. A sheet with fewer rows than the offer holds ends the loop early.
void drawOffer(Context& context, PointsSave& save) {
    std::vector<const PointsGoodsRow*> rows;
    for (const PointsGoodsRow& row : meskar_shopIntegral.commodity)
        rows.push_back(&row);
    save.offer.clear();
    while (std::ssize(save.offer) < goodsOnOffer && !rows.empty()) {
        int total = 0;
        for (const PointsGoodsRow* row : rows)
            total += row->weight;
        // The lower bound of 0 keeps the range valid when the remaining weights add up to nothing.
        int roll = context.random.between(0, std::max(total - 1, 0));
        auto chosen = rows.begin();
        // Walks the weights until the roll falls inside one: with weights 5, 3 and 2, a roll of 6
        // passes the first, becomes 1 and stops at the second. The walk ends at the last row at
        // the latest, so there is a row to take.
        for (; chosen + 1 != rows.end() && roll >= (*chosen)->weight; ++chosen)
            roll -= (*chosen)->weight;
        save.offer[(*chosen)->id] = 0;
        rows.erase(chosen);
    }
    save.refreshAt = context.now + refreshTerms().intervalTime * 60;
}

PointsSave& pointsOf(Context& context) {
    PointsSave& save = context.player.section<PointsSave>();
    if (save.offer.empty() || context.now >= save.refreshAt)
        drawOffer(context, save);
    return save;
}

std::vector<ProtPointsGoods> offerOf(const PointsSave& save) {
    std::vector<ProtPointsGoods> goods;
    for (const auto& [id, count] : save.offer)
        goods.push_back({.id = id, .count = count});
    return goods;
}

PointsShopReply openShop(Context& context, const PointsShopRequest&) {
    const PointsSave& save = pointsOf(context);
    return {.goodsList = offerOf(save), .refreshTime = save.refreshAt, .integra = save.points};
}

// Takes the save without pointsOf, which would draw an expired offer once more just before this
// draw replaces it. The renewal time starts again from now.
PointsShopRefreshReply refresh(Context& context, const PointsShopRefreshRequest&) {
    charge(context, diamonds(refreshTerms().price));
    PointsSave& save = context.player.section<PointsSave>();
    drawOffer(context, save);
    return {.goodsList = offerOf(save), .refreshTime = save.refreshAt, .integra = save.points};
}

PointsShopBuyReply buy(Context& context, const PointsShopBuyRequest& request) {
    // An expired offer is replaced before the id is looked up, so a purchase from an old list is
    // judged by the new one.
    PointsSave& save = pointsOf(context);
    const auto offered = save.offer.find(request.id);
    // Goods that are not on offer and goods already bought get the same refusal.
    require(offered != save.offer.end() && offered->second == 0, errcode::shopintegral_buy_nogood);
    const PointsGoodsRow& row = meskar_shopIntegral.commodity.at(request.id);
    require(save.points >= row.price, errcode::shopintegral_buy_lessintegral);
    save.points -= row.price;
    ++offered->second;
    grantDrop(context, row.dropId);
    return {.id = row.id, .integra = save.points};
}

/// A long-time player has points to spend.
void earnPoints(Context& context, StartingSave startingSave) {
    if (isSeasoned(startingSave))
        context.player.section<PointsSave>().points = seasonedPoints;
}

} // namespace

void addPointsShopRules(Rules& rules) {
    rules.on(openShop);
    rules.on(refresh);
    rules.on(buy);
    rules.onStartingSave(earnPoints);
}

} // namespace server
