#include <algorithm>
#include <limits>

#include "base/numbers.h"
#include "data/errcode.h"
#include "data/tables/guild.h"
#include "data/tables/shop.h"
#include "protocol/messages/guild_raid.h"
#include "server/features.h"
#include "server/guild/guild_raid.h"
#include "server/guild/guild_world.h"
#include "server/model/economy.h"

// What a member earns and spends: the daily worship, donations, the guild shop, whose counts start again each day,
// and the exchange, whose counts start again each Monday; and the badges of the hall.

namespace server {
namespace {

using namespace errcode;

constexpr int contributionType = 15;
constexpr size_t donationLog = 20;
/// The raid damage with which every member is credited while the raid keeps no figure of its own.
constexpr int64_t creditedRaidDamage = 100;
/// Day 0 was a Thursday: the week counted from Monday begins three days later.
constexpr int weekShift = 3;
/// The hall's shop, where the auction stands.
constexpr int shopFunction = 3;
constexpr int daysPerWeek = 7;

bool prayedToday(const Context& context, const GuildMemberSave& member) {
    return member.lastPrayType > 0 && member.lastPrayTime >= context.startOfDay(context.today);
}

int todayPrayType(const Context& context, const GuildMemberSave& member) {
    return prayedToday(context, member) ? member.lastPrayType : 0;
}

GuildWorshipStateReply worshipState(Context& context, const GuildWorshipStateRequest&) {
    GuildRecord& guild = ownGuild(context, guild_loadpray_notinguild);
    return {.guildLevel = guild.level,
            .guildTotalMoney = guild.exp,
            .todayPrayType = todayPrayType(context, ownMembership(context, guild)),
            .guildTreasure = guild.wealth};
}

int contributionIn(const std::vector<Goods>& goods) {
    int total = 0;
    for (const Goods& one : goods)
        if (one.type == contributionType)
            total += one.count;
    return total;
}

GuildWorshipReply worship(Context& context, const GuildWorshipRequest& request) {
    GuildRecord& guild = ownGuild(context, guild_pray_notinguild);
    GuildMemberSave& member = ownMembership(context, guild);
    const WorshipRow& row = required(meskar_secretSociety.worship.find(request.prayType), guild_pray_notype);
    require(!prayedToday(context, member), guild_pray_today_already);
    if (row.money.amount > 0)
        charge(context, currency(row.money.type, row.money.amount));
    const int earned = contributionIn(rollDrop(context.random, row.reward));
    member.contribution += earned;
    member.lastPrayTime = context.now;
    member.lastPrayType = request.prayType;
    addGuildExp(guild, earned);
    return {.guildMoney = member.contribution,
            .prayType = request.prayType,
            .guildLevel = guild.level,
            .guildTotalMoney = guild.exp,
            .guildTreasure = guild.wealth};
}

/// A sum held to what a figure of the wire can carry.
int cappedSum(int base, int64_t added) {
    return static_cast<int>(std::min<int64_t>(base + added, std::numeric_limits<int>::max()));
}

GuildDonationsReply listDonations(Context& context, const GuildDonationsRequest&) {
    return {.donateList = ownGuild(context, guild_notin_guild).donations};
}

GuildDonateReply donate(Context& context, const GuildDonateRequest& request) {
    GuildRecord& guild = ownGuild(context, guild_notin_guild);
    require(request.donateDiamond > 0, guild_pray_notype);
    charge(context, diamonds(request.donateDiamond));
    const DonationRatio& ratio = meskar_secretSociety.initialData.at(1).exchangeRatio;
    const int64_t amount = request.donateDiamond;
    GuildMemberSave& member = ownMembership(context, guild);
    member.contribution = cappedSum(member.contribution, amount * ratio.contribution);
    addGuildExp(guild, cappedSum(0, amount * ratio.guildExp));
    guild.wealth = cappedSum(guild.wealth, amount * ratio.wealth);
    guild.donations.push_back(
        {.donateTime = context.now, .donateName = context.player.name(), .donateDiamond = request.donateDiamond});
    if (guild.donations.size() > donationLog)
        guild.donations.erase(guild.donations.begin());
    return {};
}

std::vector<ProtGuildPurchase> purchases(const std::map<int, int>& bought) {
    std::vector<ProtGuildPurchase> list;
    for (const auto& [shopId, count] : bought)
        list.push_back({.shopId = shopId, .count = count});
    return list;
}

/// The shop's counts of the day, and the exchange's of the week, once the period has turned.
GuildSave& shopCounts(Context& context) {
    GuildSave& save = context.player.section<GuildSave>();
    if (save.shopDay != context.today) {
        save.shopDay = context.today;
        save.shopBought.clear();
    }
    const int week = static_cast<int>(floorDiv(context.today + weekShift, daysPerWeek));
    if (save.exchangeWeek != week) {
        save.exchangeWeek = week;
        save.exchangeBought.clear();
    }
    return save;
}

GuildShopReply listShop(Context& context, const GuildShopRequest&) {
    GuildRecord& guild = ownGuild(context, guild_loadshop_notinguild);
    return {.shopList = purchases(shopCounts(context).shopBought),
            .guildMoney = ownMembership(context, guild).contribution,
            .auctionCount = 0};
}

/// Pays a row of either shop from the member's contribution, and counts it. A row of no purchases is sold out.
int buyRow(Context& context, GuildRecord& guild, const ExchangeGoodsRow& row, std::map<int, int>& bought, int soldOut,
           int shortOf) {
    int& count = bought[row.id];
    require(row.canExchange(count), soldOut);
    GuildMemberSave& member = ownMembership(context, guild);
    require(member.contribution >= row.price.amount, shortOf);
    member.contribution -= row.price.amount;
    grantDrop(context, row.dropId);
    ++count;
    return row.buyTime - count;
}

GuildShopBuyReply buyFromShop(Context& context, const GuildShopBuyRequest& request) {
    GuildRecord& guild = ownGuild(context, guild_shopbuy_notinguild);
    const ExchangeGoodsRow* row = meskar_shop.shop.find(request.shopId);
    require(row && row->type == ExchangeShop::GuildShop, guild_shopbuy_noshop);
    require(!row->isLocked(context.player.level(), guild.level, 0), guild_shopbuy_noshop);
    const int left =
        buyRow(context, guild, *row, shopCounts(context).shopBought, guild_shopbuy_nocount, guild_shopbuy_lessmoney);
    return {.shopId = row->id, .count = left, .guildMoney = ownMembership(context, guild).contribution, .result = 0};
}

GuildExchangeListReply listExchange(Context& context, const GuildExchangeListRequest&) {
    ownGuild(context, guild_loadshop_notinguild);
    return {.shopList = purchases(shopCounts(context).exchangeBought)};
}

GuildExchangeReply exchange(Context& context, const GuildExchangeRequest& request) {
    GuildRecord& guild = ownGuild(context, guild_shopbuy_notinguild);
    const ExchangeGoodsRow* row = meskar_shop.shop.find(request.shopId);
    require(row && row->type == ExchangeShop::GuildExchange, guild_shopbuy_noshop);
    require(!row->isLocked(context.player.level(), guild.level, creditedRaidDamage), guild_shopbuy_noshop);
    const int left = buyRow(context, guild, *row, shopCounts(context).exchangeBought, guild_shopbuy_nocount,
                            guild_shopbuy_lessmoney);
    return {.shopId = row->id, .count = left, .guildMoney = ownMembership(context, guild).contribution, .result = 0};
}

/// A war to fight, loot to claim, an offer at auction and the day's worship.
GuildBadgesReply badges(Context& context, const GuildBadgesRequest&) {
    GuildSave& save = guildsOf(context);
    GuildRecord* guild = findGuild(save, context.player.profile().guildId);
    const bool mayPray = guild && !prayedToday(context, ownMembership(context, *guild));
    const RaidBadges raid = guild ? raidBadges(context) : RaidBadges{};
    // A guild below the shop's level has no auction to see yet.
    const bool auctionOpen = guild && guild->level >= guildFunctionLevel(shopFunction);
    return {.auctionStatus = raid.auction && auctionOpen ? 1 : 0,
            .rewardStatus = raid.loot ? 1 : 0,
            .instanceStatus = raid.stage ? 1 : 0,
            .prayStatus = mayPray ? 1 : 0};
}

} // namespace

void addGuildShopRules(Rules& rules) {
    rules.on(worshipState);
    rules.on(worship);
    rules.on(listDonations);
    rules.on(donate);
    rules.on(listShop);
    rules.on(buyFromShop);
    rules.on(listExchange);
    rules.on(exchange);
    rules.on(badges);
}

} // namespace server
