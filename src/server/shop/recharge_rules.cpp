#include <utility>

#include <fmt/core.h>

#include "base/numbers.h"
#include "data/tables/recharge.h"
#include "protocol/messages/recharge.h"
#include "server/features.h"
#include "server/frame/world.h"
#include "server/hub/rewards.h"
#include "server/model/economy.h"
#include "server/shop/recharge.h"

namespace server {
namespace {

/// A first purchase is offered until the product has been bought once.
enum FirstPurchase { offered = 0, used = 1 };

int diamondsOf(const RechargeProductRow& product, bool isFirst) {
    return isFirst ? product.first_currency : product.game_currency;
}

/// The eight fields of a product: its id, what the store needs (diamonds, price, hours, discount, card kind and the
/// store's own code), and whether its first purchase is still offered.
std::string productRecord(const RechargeProductRow& product, const RechargeSave& save) {
    const bool isFirst = !save.bought.contains(product.id);
    return fmt::format("{},{},{},{},{},{},{},{};", product.id, diamondsOf(product, isFirst), product.channel_currency,
                       product.cooltime.value_or(0), product.discount.value_or(0), product.special.value_or(0),
                       product.product_link, isFirst ? offered : used);
}

RechargeListReply listProducts(Context& context, const RechargeListRequest&) {
    const RechargeSave& save = context.player.read<RechargeSave>();
    RechargeListReply reply{.rechargeList = "", .isFirst = save.bought.empty() ? 1 : 0};
    for (const RechargeProductRow& product : meskar_recharge.recharge)
        reply.rechargeList += productRecord(product, save);
    return reply;
}

void extendCard(Context& context, VipCard& card, int seconds) {
    if (card.isActive(context.now))
        card.seconds += seconds;
    else
        card = VipCard::boughtOn(context.startOfDay(context.today), seconds);
}

/// A card that an older save holds counts from the moment of its purchase: from the next sign-in on, it counts from the
/// start of that day, as a card bought now does.
void countCardsByDays(Context& context) {
    const Profile& held = std::as_const(context.player).profile();
    const auto dayStartOf = [&](const VipCard& card) {
        return clampToInt(context.world.clock.startOfDay(context.world.clock.dayOf(card.boughtAt)));
    };
    for (VipCard Profile::*card : {&Profile::weekCard, &Profile::monthCard}) {
        if ((held.*card).seconds > 0 && dayStartOf(held.*card) != (held.*card).boughtAt)
            (context.player.profile().*card).boughtAt = dayStartOf(held.*card);
    }
}

/// The store's payment: the local store kit calls it once the player has confirmed. No money moves.
std::string pay(Context& context, const std::map<std::string, std::string>& query) {
    const auto value = [&](const char* key) {
        const auto found = query.find(key);
        return found == query.end() ? std::string() : found->second;
    };
    const std::string signedText = fmt::format("{}{}{}", value("charid"), value("productid"), value("cid"));
    require(context.world.isSigned(signedText, value("sign")), errcode::ZENRO_PROTISNOTLEGAL);
    const auto productId = parseInt(value("productid"));
    const RechargeProductRow& product =
        required(productId ? meskar_recharge.recharge.find(*productId) : nullptr, errcode::ZENRO_PROTISNOTLEGAL);
    RechargeSave& save = context.player.section<RechargeSave>();
    const int count = diamondsOf(product, !save.bought.contains(product.id));
    save.bought.insert(product.id);
    save.creditedToday = save.creditedDay == context.today ? save.creditedToday + count : count;
    save.creditedDay = context.today;
    ++save.orders;
    Profile& profile = context.player.profile();
    profile.rechargedDiamonds += count;
    if (product.special == RechargeCard::week)
        extendCard(context, profile.weekCard, weekCardSeconds);
    else if (product.special == RechargeCard::month)
        extendCard(context, profile.monthCard, monthCardSeconds);
    grant(context, diamonds(count));
    context.push(rechargeTiersOf(context.player)); // the recharge tiers that the new total reaches
    if (product.special == RechargeCard::week || product.special == RechargeCard::month)
        context.push(vipRewardsOf(context)); // a new card's awards of the day, which the client asks for only at login
    const std::string orderNo = fmt::format("FB{}-{:06}", context.player.id(), save.orders);
    context.push(RechargeCreditedPush{.count = count, .orderNo = orderNo});
    context.push(listProducts(context, {})); // the first purchase is spent: the store's rows and tabs follow at once
    return fmt::format("result=0;orderno={}", orderNo);
}

} // namespace

void addRechargeRules(Rules& rules) {
    rules.on(listProducts);
    rules.onPayment("pay", pay);
    rules.onLogin(countCardsByDays);
}

} // namespace server
