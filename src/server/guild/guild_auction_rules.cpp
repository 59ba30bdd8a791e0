#include <algorithm>

#include "data/errcode.h"
#include "data/tables/guild.h"
#include "protocol/messages/guild.h"
#include "server/guild/guild_raid.h"
#include "server/guild/guild_world.h"
#include "server/model/economy.h"
#include "server/model/mailbox.h"

// The guild's auction of raid loot: the cleared group's rewards wait there from the start, and every kill adds its
// stage's. A member bids once on an offer, from its reserve up to the contribution held, which the bid sets aside;
// the highest bidder, in the character's own world always the character, is mailed the goods when the offer closes.

namespace server {
namespace {

using namespace errcode;

constexpr int belowReserve = 1;
constexpr int mayBid = 2;
constexpr int hasBid = 3;
constexpr int clearedGroup = 4082;
constexpr int minuteSeconds = 60;
constexpr size_t seededStages = 2;

void addOffer(Context& context, RaidSave& raid, int drop, int price, int minutes) {
    raid.offers.push_back({.id = ++raid.lastOfferId,
                           .drop = drop,
                           .price = price,
                           .until = static_cast<int>(context.now) + minutes * minuteSeconds});
}

/// The offers that are open, once those that closed have gone to their bidders.
std::vector<RaidOfferSave>& openOffers(Context& context) {
    RaidSave& raid = context.player.section<RaidSave>();
    if (!raid.offersSeeded) {
        raid.offersSeeded = true;
        const RaidGroupRow& group = meskar_secretInstance.instanceGroup.at(clearedGroup);
        addOffer(context, raid, group.publicReward, group.auctionPrice, group.auctionTime);
        for (size_t place = 0; place < seededStages && place < group.instance.size(); ++place) {
            const RaidStageRow& stage = meskar_secretInstance.instance.at(group.instance[place]);
            addOffer(context, raid, stage.publicReward, stage.auctionPrice, stage.auctionTime);
        }
    }
    std::erase_if(raid.offers, [&](const RaidOfferSave& offer) {
        if (offer.until > context.now)
            return false;
        if (offer.bid > 0)
            deliverDropMail(context, offer.drop, "拍卖行", "恭喜主公竞拍成功，拍得的物品请查收附件。");
        return true;
    });
    return raid.offers;
}

GuildAuctionReply listOffers(Context& context, const GuildAuctionRequest&) {
    GuildRecord& guild = ownGuild(context, guild_auctionbuy_no_permision);
    const int balance = ownMembership(context, guild).contribution;
    GuildAuctionReply reply{.haveMoney = balance};
    for (const RaidOfferSave& offer : openOffers(context)) {
        const int status = offer.bid > 0 ? hasBid : balance >= offer.price ? mayBid : belowReserve;
        reply.shopList.push_back({.auctionId = offer.id,
                                  .dropId = offer.drop,
                                  .price = offer.price,
                                  .leftTime = offer.until - static_cast<int>(context.now),
                                  .status = status,
                                  .offerPrice = offer.bid});
    }
    return reply;
}

GuildBidReply bid(Context& context, const GuildBidRequest& request) {
    GuildRecord& guild = ownGuild(context, guild_auctionbuy_no_permision);
    GuildMemberSave& member = ownMembership(context, guild);
    std::vector<RaidOfferSave>& offers = openOffers(context);
    const auto offer = std::ranges::find(offers, request.auctionId, &RaidOfferSave::id);
    require(offer != offers.end(), guild_auctionbuy_timerover);
    require(offer->bid == 0, guild_auctionbuy_shoperror);
    require(request.money >= offer->price && request.money <= member.contribution, guild_auctionbuy_priceerror);
    member.contribution -= request.money;
    offer->bid = request.money;
    return {.haveMoney = member.contribution};
}

} // namespace

void addRaidOffer(Context& context, int drop, int price, int minutes) {
    openOffers(context);
    addOffer(context, context.player.section<RaidSave>(), drop, price, minutes);
}

bool hasOpenOffers(Context& context) {
    return !openOffers(context).empty();
}

void addGuildAuctionRules(Rules& rules) {
    rules.on(listOffers);
    rules.on(bid);
}

} // namespace server
