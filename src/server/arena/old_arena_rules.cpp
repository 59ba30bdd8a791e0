/*
 * Answers the older ranked arena's requests from one saved record, which holds the challenges
 * left, the purchases of the day and the moment honour counts from. Buying, exchanging and raising
 * a title keep one order: check, charge, then hand out the gain, so a refusal comes before it. The
 * ladder spends a challenge and finds the running honour period through the two functions outside
 * the unnamed namespaces. The day's turn tops up the challenges and restarts the price list.
 */
#include <algorithm>

#include "data/errcode.h"
#include "data/tables/duel.h"
#include "data/tables/shop.h"
#include "protocol/messages/hero_ladder.h"
#include "server/arena/old_arena.h"
#include "server/features.h"
#include "server/model/economy.h"

// What the older ranked arena asks of the server besides the ladder's query and challenge: bought challenges, their
// prices, the opponent's teams, honour and titles. Its challenges come back each day.

namespace server {
namespace {

constexpr int highestTitle = 15;
constexpr int honourSeconds = 600;

// The price table's length is the daily limit: ten rows and three bought leave seven. Zero is the
// floor should the saved count exceed the table.
int buyableLeft(const OldArenaSave& arena) {
    return std::max(0, static_cast<int>(meskar_duel.timeprice.size()) - arena.boughtToday);
}

/// The price of the next `count` purchases of the day.
int priceOf(const OldArenaSave& arena, int count) {
    // Rows are numbered by the day's purchase, so with two bought already a count of three sums
    // rows 3, 4 and 5. A missing row adds nothing.
    int price = 0;
    for (int n = 1; n <= count; ++n) {
        const PriceRow* row = meskar_duel.timeprice.find(arena.boughtToday + n);
        price += row ? row->price : 0;
    }
    return price;
}

LadderPricesReply tellPrices(Context& context, const LadderPricesRequest&) {
    const OldArenaSave& arena = context.player.read<OldArenaSave>();
    const int left = buyableLeft(arena);
    // The two offers match buy types 1 and 2 of buyChallenges; with none left both show zero times
    // at price zero.
    return {.canBuy_list = {{.times = std::min(left, 1), .price = priceOf(arena, std::min(left, 1))},
                            {.times = left, .price = priceOf(arena, left)}},
            .maxCanBuy = left};
}

LadderBuyChallengesReply buyChallenges(Context& context, const LadderBuyChallengesRequest& request) {
    OldArenaSave& arena = context.player.section<OldArenaSave>();
    const int left = buyableLeft(arena);
    require(request.buyType == 1 || request.buyType == 2, errcode::Arena_SYS_ERROR);
    require(left > 0, errcode::Arena_MaxTimes);
    const int count = request.buyType == 1 ? 1 : left;
    // The price must be worked out before boughtToday moves, since that count picks the first row
    // to pay.
    charge(context, diamonds(priceOf(arena, count)), errcode::Arena_NotEnoughDiamond);
    arena.boughtToday += count;
    arena.timesLeft += count;
    return {.result = 0, .left_times = arena.timesLeft};
}

LadderCompareReply compareTeams(Context& context, const LadderCompareRequest& request) {
    const Player& other = required(context.findPlayer(request.challenge_role_id), errcode::Arena_DestPlayerNotExist);
    LadderCompareReply reply;
    for (int order = 1; order <= other.openTeams(); ++order) {
        for (const TeamMember& member : other.team(order).members) {
            // A member whose card is not found is left out; the others keep their own positions.
            if (const Card* card = other.findCard(member.cardId))
                reply.challenge_list.push_back(
                    {.order = order, .pos = member.pos, .staticId = card->templateId, .level = card->level});
        }
    }
    return reply;
}

/// The magatama and honour shops: a title is needed for some honour rows, and a row once only may not come again.
LadderExchangeReply exchange(Context& context, const LadderExchangeRequest& request) {
    const ExchangeGoodsRow* row = meskar_shop.shop.find(request.id);
    require(row && (row->type == ExchangeShop::Magatama || row->type == ExchangeShop::Honour),
            errcode::Arena_QueryDataNotExist);
    const int level = context.player.level();
    require(level >= row->lvLimit && level >= row->minLv && level <= row->maxLv, errcode::Arena_NotEnoughLevel);
    require(row->type != ExchangeShop::Honour || context.player.profile().title >= row->rankLimit,
            errcode::Arena_NotEnoughTitle);
    // An id met for the first time starts at zero. The reference stays valid until the increment
    // below, even if other entries join the map meanwhile.
    int& exchanges = arenaExchangeCounts(context)[request.id];
    require(row->canExchange(exchanges), errcode::Arena_NotEnoughExchangeTimes);
    const bool honour = row->type == ExchangeShop::Honour;
    charge(context, currency(row->price.type, row->price.amount),
           honour ? errcode::Arena_NotEnoughHonour : errcode::Arena_NotEnoughMagatama);
    grantDrop(context, row->dropId);
    ++exchanges;
    // The count sent back is what remains of the currency paid, not the number of exchanges.
    return {.result = 0, .count = context.player.amount(row->price.type), .id = request.id};
}

/// Honour comes by the ten minutes, by the band of the ladder's rank, counted from the first claim's period on.
LadderHonourReply fetchHonour(Context& context, const LadderHonourRequest&) {
    OldArenaSave& arena = context.player.section<OldArenaSave>();
    // Zero stands for no claim yet. The start is then less than 600 seconds back, so the first
    // claim pays nothing.
    if (arena.honourFrom == 0)
        arena.honourFrom = honourPeriodStart(arena, context.now);
    // Below one whole period honourFrom stays untouched, so the wait keeps adding up across early
    // claims.
    const int periods = (context.now - arena.honourFrom) / honourSeconds;
    if (periods > 0) {
        arena.honourFrom = context.now;
        // The rank held at the claim sets the rate for all the periods being paid.
        const int amount = meskar_duel.rewardOf(ladderRank(context)).honourReward;
        if (amount > 0)
            grant(context, currency(rewardsType::honour, amount * periods));
    }
    return {.result = 0, .honour = context.player.amount(rewardsType::honour)};
}

LadderTitleReply raiseTitle(Context& context, const LadderTitleRequest&) {
    const int title = context.player.profile().title;
    require(title < highestTitle, errcode::Arena_HasMaxTitle);
    // Titles rise one step at a time: a holder of title 3 pays the honour of row 4.
    const DuelTitleRow* next = meskar_duel.rank.find(title + 1);
    require(next != nullptr, errcode::Arena_HasMaxTitle);
    charge(context, currency(rewardsType::honour, next->honour), errcode::Arena_NotEnoughHonour);
    context.player.profile().title = title + 1;
    return {.title = title + 1, .honour = context.player.amount(rewardsType::honour), .result = 0};
}

} // namespace

int honourPeriodStart(const OldArenaSave& arena, int now) {
    // With honourFrom 8500 and now 10000, 1500 seconds have passed, 300 of them in the running
    // period, which therefore began at 9700.
    return now - (now - arena.honourFrom) % honourSeconds;
}

void spendOldArenaChallenge(Context& context) {
    OldArenaSave& arena = context.player.section<OldArenaSave>();
    // At zero this changes nothing and refuses nothing, so the ladder's challenge goes ahead.
    arena.timesLeft = std::max(0, arena.timesLeft - 1);
}

namespace {

void newDay(Context& context) {
    OldArenaSave& arena = context.player.section<OldArenaSave>();
    // Tops up without taking away: 4 left become 10, while 13 left stay 13.
    arena.timesLeft = std::max(arena.timesLeft, oldArenaDailyChallenges);
    arena.boughtToday = 0;
}

} // namespace

void addOldArenaRules(Rules& rules) {
    rules.on(tellPrices);
    rules.on(buyChallenges);
    rules.on(compareTeams);
    rules.on(fetchHonour);
    rules.on(raiseTitle);
    rules.on(exchange);
    rules.onNewDay(newDay);
}

} // namespace server
