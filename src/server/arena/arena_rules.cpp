/*
 * Runs the arena from the day's list of rivals to the payment for beating them. A challenge marks
 * one rival as pending, meetRival checks that mark and spends one of the day's challenges as the
 * armies are made, and payChallenge clears the mark and pays a win; played and skipped battles
 * share these last two steps. Most requests reach the save through arenaOf, which begins a new day
 * when needed. The exchange shop uses the same save but keeps its counts from day to day.
 */
#include <algorithm>
#include <map>

#include "base/numbers.h"
#include "data/tables/duel.h"
#include "data/tables/shop.h"
#include "data/tables/vip.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/character.h"
#include "server/arena/old_arena.h"
#include "server/arena/vigor.h"
#include "server/battle/battle.h"
#include "server/battle/fighters.h"
#include "server/features.h"
#include "server/frame/batches.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"
#include "server/starting_save.h"

// The arena: a day's list of generated opponents, one in each band of power and one more, fought for magatama; a
// few challenges a day, more for diamonds; a refresh that adds to a cooldown, cleared for diamonds; and an exchange
// shop whose counts the invasion's soul shop shares.

namespace server {
namespace {

constexpr int dailyChallenges = 5;
// In seconds, added to whatever cooldown is still left at each refresh.
constexpr int refreshCooldown = 600;
constexpr int nobody = -1;
/// The power in percent of the player's that each opponent is drawn near: one in each band, then a second equal.
constexpr int wantedPercents[] = {35, 60, 75, 88, 100, 120};
/// The levels, around the player's, of the players from whom the list is drawn.
constexpr int lowestShare = 4; ///< in tenths of the player's level
constexpr int levelsAbove = 8;
// How many players are asked for at each level that is sampled, before repeats are dropped.
constexpr int candidatesPerLevel = 3;
/// What a seasoned save has won in the arena before.
constexpr int seasonedMagatama = 600;

// The reward is fixed when the rival is drawn, so a later change in the player's power does not
// alter what a win pays.
struct Rival {
    ProtArenaOpponent shown;
    int reward = 0;
    FIELDS(shown, reward)
};

// The challenges, purchases, rivals and pending mark belong to one day and are replaced by
// arenaOf; the cooldown and the exchanges carry over.
struct ArenaSave {
    static constexpr std::string_view sectionName = "arena";

    int day = -1;
    int challengesLeft = 0;
    int boughtToday = 0;
    int cooldownUntil = 0;
    std::vector<Rival> rivals;
    // The rival whose challenge has been accepted but not yet paid or dropped. A battle with
    // another rival is refused.
    int pending = nobody;
    /// Shop row id to exchanges made; the soul shop's rows are counted here too.
    std::map<int, int> exchanges;
    FIELDS(day, challengesLeft, boughtToday, cooldownUntil, rivals, pending, exchanges)
};

// Works in 64 bits so that the multiplication by 100 does not overflow for large powers. A player
// without power gets 0 instead of a division by zero; otherwise 900 against an own power of 1200
// gives 75.
int64_t percentOf(int64_t power, int64_t ownPower) {
    return ownPower <= 0 ? 0 : power * 100 / ownPower;
}

// Gathers candidates from levels around the player's, then picks for each wanted percentage the
// one whose power comes nearest to it.
std::vector<Rival> drawRivals(Context& context) {
    const int level = context.player.level();
    const int64_t ownPower = teamPower(context.player);
    // Each candidate's power is worked out once: it takes every card's figures.
    struct Candidate {
        const Player* player;
        int power;
    };
    std::vector<Candidate> candidates;
    // Sampling about every tenth of the level keeps the number of candidates modest. At level 50
    // the loop visits 20, 25 and so on up to 55, as 58 is the limit. Below level 10 the step would
    // be 0 and the loop would not advance, hence the minimum of 1.
    const int step = std::max(1, level / 10);
    // Neighbouring levels may yield the same player, so one already gathered is skipped and cannot
    // appear twice in the list.
    for (int near = std::max(1, level * lowestShare / 10); near <= level + levelsAbove; near += step)
        for (const Player* other : playersNear(context.world, context.random, near, candidatesPerLevel))
            if (std::ranges::find(candidates, other, &Candidate::player) == candidates.end())
                candidates.push_back({other, teamPower(*other)});

    std::vector<Rival> rivals;
    // A chosen candidate leaves the pool, so a later percentage takes the nearest of the rest.
    // With an own power of 1000 and candidates of 340, 610 and 1010, the wanted 35, 60 and 75 take
    // them in that order, and the loop then stops with three rivals.
    for (const int wanted : wantedPercents) {
        const auto closest = std::ranges::min_element(candidates, {}, [&](const Candidate& candidate) {
            return std::abs(percentOf(candidate.power, ownPower) - wanted);
        });
        if (closest == candidates.end())
            break;
        const Player& other = *closest->player;
        const int power = closest->power;
        rivals.push_back({.shown = {.charId = other.id(),
                                    .name = other.name(),
                                    .cardStaticId = leaderCard(other).templateId,
                                    .cardDynamicId = leaderCard(other).id,
                                    .level = other.level(),
                                    .fighting = power,
                                    .skillLevel = leaderCard(other).skillLevel,
                                    .flag = 0},
                          .reward = rateOpponent(power, ownPower).winReward});
        candidates.erase(closest);
    }
    return rivals;
}

/// The player's arena, begun afresh on a new day.
ArenaSave& arenaOf(Context& context) {
    ArenaSave& arena = context.player.section<ArenaSave>();
    // Bought challenges that were not used are lost here, because the count is set and not added
    // to. The day of a new save is -1, so the first visit takes this path too.
    if (arena.day != context.today) {
        arena.day = context.today;
        arena.challengesLeft = dailyChallenges;
        arena.boughtToday = 0;
        arena.pending = nobody;
        arena.rivals = drawRivals(context);
    }
    return arena;
}

std::vector<ProtArenaOpponent> shownRivals(const ArenaSave& arena) {
    std::vector<ProtArenaOpponent> shown;
    for (const Rival& rival : arena.rivals)
        shown.push_back(rival.shown);
    return shown;
}

int cooldownLeft(const Context& context, const ArenaSave& arena) {
    return std::max(0, arena.cooldownUntil - context.now);
}

// Gives a reference into the saved list, so that a change such as the beaten flag is kept. It must
// not be used after the rivals have been drawn again. An id outside the list is refused.
Rival& rivalOf(ArenaSave& arena, int charId) {
    const auto rival = std::ranges::find(arena.rivals, charId, [](const Rival& each) { return each.shown.charId; });
    return required(rival == arena.rivals.end() ? nullptr : &*rival, errcode::NewArena_DuelListNotExist);
}

// The price sheet has a row for each purchase of the day, so its size is also the daily limit.
int purchasesLeft(const ArenaSave& arena) {
    return std::max(0, static_cast<int>(meskar_duel.timeprice.size()) - arena.boughtToday);
}

/// The diamonds for the next `count` purchases of the day.
int priceOfPurchases(const ArenaSave& arena, int count) {
    int price = 0;
    // Purchases are numbered from 1 through the day: after two, the price of three more is the sum
    // of rows 3, 4 and 5. A number without a row adds nothing.
    for (int n = arena.boughtToday + 1; n <= arena.boughtToday + count; ++n)
        if (const PriceRow* row = meskar_duel.timeprice.find(n))
            price += row->price;
    return price;
}

ArenaStateReply tellArena(Context& context, const ArenaStateRequest&) {
    const ArenaSave& arena = arenaOf(context);
    return {.challenge_times = arena.challengesLeft,
            .magatama = context.player.amount(rewardsType::magatama),
            .fighting = teamPower(context.player),
            .refreshTime = cooldownLeft(context, arena),
            .challenge_list = shownRivals(arena)};
}

// Accepts a challenge without spending it; the count goes down in meetRival, when the battle is
// prepared.
ArenaChallengeReply challenge(Context& context, const ArenaChallengeRequest& request) {
    ArenaSave& arena = arenaOf(context);
    require(request.challenge_role_id != context.player.id(), errcode::NewArena_NotChallengeSelf);
    const Rival& rival = rivalOf(arena, request.challenge_role_id);
    require(rival.shown.flag != 1, errcode::NewArena_HadChallenge);
    require(arena.challengesLeft > 0, errcode::NewArena_LeftTimeLimit);
    settleBattle(context);
    // Set after settleBattle: if that concludes an earlier arena battle, payChallenge clears the
    // mark, and a mark set before it would be lost.
    arena.pending = request.challenge_role_id;
    return {.result = 0};
}

// Serves both the played battle, as the preparing step of the battle mode, and skipBattle. If the
// day has turned since the challenge, arenaOf has cleared the pending mark and the battle is
// refused.
Encounter meetRival(Context& context, int charId) {
    ArenaSave& arena = arenaOf(context);
    require(arena.pending == charId, errcode::NewArena_DuelListNotExist);
    require(arena.challengesLeft > 0, errcode::NewArena_LeftTimeLimit);
    // Spent before the outcome is known, so a lost battle costs a challenge as well.
    --arena.challengesLeft;
    const Player& rival = required(context.findPlayer(charId), errcode::NewArena_QueryPlayerNotExist);
    return {playerArmy(context.player), playerArmy(rival)};
}

/// Pays a fought challenge and tells what it paid.
ArenaSkipBattleReply payChallenge(Context& context, int charId, bool won) {
    // Read without arenaOf, which on a new day would draw other rivals, so that a battle fought
    // across midnight can still find the rival it is to be paid for.
    ArenaSave& arena = context.player.section<ArenaSave>();
    Rival& rival = rivalOf(arena, charId);
    // Cleared for a loss too. A rival who won keeps the flag 0 and can be challenged again, but
    // that takes a new challenge request.
    arena.pending = nobody;
    if (!won)
        return {.reward = 0, .result = 0};
    // From now on challenge refuses this rival, until a new list is drawn.
    rival.shown.flag = 1;
    grant(context, currency(rewardsType::magatama, rival.reward));
    return {.reward = rival.reward, .result = 1};
}

// A played battle has no skip request to answer, so the same reply is pushed to the client
// instead.
void notePlayedOutcome(Context& context, int charId, const BattleOutcome& outcome) {
    context.push(payChallenge(context, charId, outcome.won));
}

ArenaSkipBattleReply skipBattle(Context& context, const ArenaSkipBattleRequest& request) {
    const Player& player = context.player;
    require(isVipGateOpen(VipGate::skipPvpBattle, player.level(), player.vipBits(context.now)),
            errcode::NewArena_NotEnoughLevel);
    // Skipping still needs an accepted challenge, because meetRival tests the pending mark and the
    // challenges left.
    const BattleOutcome outcome = fightUnseen(context, meetRival(context, request.challenge_role_id));
    settleBattle(context);
    return payChallenge(context, request.challenge_role_id, outcome.won);
}

ArenaPricesReply tellPrices(Context& context, const ArenaPricesRequest&) {
    const ArenaSave& arena = arenaOf(context);
    const int left = purchasesLeft(arena);
    // Two offers: a single purchase, and all that are left today. When none are left, both show 0
    // times at a price of 0.
    return {.canBuy_list = {{.times = std::min(1, left), .price = priceOfPurchases(arena, std::min(1, left))},
                            {.times = left, .price = priceOfPurchases(arena, left)}},
            .maxCanBuy = left};
}

ArenaBuyChallengesReply buyChallenges(Context& context, const ArenaBuyChallengesRequest& request) {
    ArenaSave& arena = arenaOf(context);
    const int left = purchasesLeft(arena);
    // A buy type of 2 takes everything left today and other types take one. With nothing left, the
    // first gives a count of 0 and the second a count above what is left, so the next check
    // refuses both.
    const int count = request.buyType == 2 ? left : 1;
    require(count > 0 && count <= left, errcode::NewArena_MaxTimes);
    charge(context, diamonds(priceOfPurchases(arena, count)), errcode::Arena_NotEnoughDiamond);
    arena.boughtToday += count;
    arena.challengesLeft += count;
    return {.result = 0, .left_times = arena.challengesLeft};
}

ArenaRefreshReply refreshRivals(Context& context, const ArenaRefreshRequest&) {
    ArenaSave& arena = arenaOf(context);
    const int left = cooldownLeft(context, arena);
    // A refresh is allowed while some cooldown is left, up to the limit in the sheet; beyond that
    // the player must wait or clear it.
    require(left <= meskar_duel.refresh.at(1).freeCooldownSeconds(), errcode::NewArena_NeedCostDelTime);
    // The new cooldown is added to the old: with 200 seconds left, it now ends 800 seconds from
    // now.
    arena.cooldownUntil = context.now + left + refreshCooldown;
    // The pending rival may not be in the new list, so an accepted challenge lapses. The
    // challenges left today stay as they are.
    arena.pending = nobody;
    arena.rivals = drawRivals(context);
    return {.result = 0, .refreshTime = cooldownLeft(context, arena), .challenge_list = shownRivals(arena)};
}

ArenaClearCooldownReply clearCooldown(Context& context, const ArenaClearCooldownRequest&) {
    ArenaSave& arena = arenaOf(context);
    require(cooldownLeft(context, arena) > 0, errcode::NewArena_NotClearTime);
    charge(context, diamonds(meskar_duel.refresh.at(1).price), errcode::Arena_NotEnoughDiamond);
    arena.cooldownUntil = context.now;
    return {.result = 0};
}

// Shows the teams of whichever player the id finds, whether or not that player is in the arena
// list.
std::vector<ArenaCompareReply> tellTeams(Context& context, const ArenaCompareRequest& request) {
    const Player& other =
        required(context.findPlayer(request.challenge_role_id), errcode::NewArena_QueryPlayerNotExist);
    std::vector<ProtArenaCard> cards;
    for (int order = 1; order <= teamCount; ++order) {
        for (const TeamMember& member : other.team(order).members) {
            const Card* card = other.findCard(member.cardId);
            // A team place whose card the player does not hold is left out of the reply.
            if (!card)
                continue;
            const CardFigures figures = cardFigures(other, *card);
            cards.push_back({.order = order,
                             .pos = member.pos,
                             .staticId = card->templateId,
                             .level = card->level,
                             .hp = figures.hp,
                             .fighting = figures.power()});
        }
    }
    return inBatches(ArenaCompareReply{}, &ArenaCompareReply::challenge_list, cards);
}

std::vector<ExchangeCountsReply> tellExchanges(Context& context, const ExchangeCountsRequest&) {
    std::vector<ProtExchangeCount> counts;
    for (const auto& [id, times] : context.player.read<ArenaSave>().exchanges)
        counts.push_back({.exchangeId = id, .times = times});
    return inBatches(ExchangeCountsReply{}, &ExchangeCountsReply::exchangeInfo, counts);
}

/// Why a row may not be exchanged now; 0 when it may.
int exchangeRefusal(const Context& context, const ExchangeGoodsRow* row, int exchanges) {
    const Player& player = context.player;
    // This check must come first, as the ones below read the row. Rows of other shops are refused
    // like rows that do not exist.
    if (!row || (row->type != ExchangeShop::Magatama && row->type != ExchangeShop::InvasionSoul))
        return errcode::NewArena_QueryArenaNotExist;
    if (player.level() < row->lvLimit || player.level() < row->minLv || player.level() > row->maxLv)
        return errcode::Arena_NotEnoughLevel;
    if (!row->canExchange(exchanges))
        return errcode::NewArena_NotEnoughExchangeTimes;
    // The price depends on the exchanges already made, so it is worked out for the next one.
    if (player.amount(row->price.type) < row->priceAfter(exchanges))
        return errcode::Arena_NotEnoughMoney;
    return 0;
}

/// A refusal comes in the reply, with the currency that is left all the same.
ExchangeReply exchangeRow(Context& context, const ExchangeRequest& request) {
    const ExchangeGoodsRow* row = meskar_shop.shop.find(request.id);
    // Looks before reading, so that asking for a row does not add an empty count to the save.
    const int exchanges = context.player.read<ArenaSave>().exchanges.contains(request.id)
                              ? context.player.read<ArenaSave>().exchanges.at(request.id)
                              : 0;
    // Without a row there is no currency to name, so the refusal reports the magatama.
    const int currencyType = row ? row->price.type : rewardsType::magatama;
    if (const int code = exchangeRefusal(context, row, exchanges))
        return {.result = code, .count = context.player.amount(currencyType), .id = request.id};
    charge(context, currency(currencyType, clampToInt(row->priceAfter(exchanges))));
    grantDrop(context, row->dropId);
    // A row exchanged for the first time starts from 0 here. The price charged above rests on the
    // count before this exchange.
    ++context.player.section<ArenaSave>().exchanges[request.id];
    return {.result = 0, .count = context.player.amount(currencyType), .id = request.id};
}

} // namespace

// Hands out the saved map itself, so what a caller changes is kept in the arena's save. Both shops
// count by row id in this one map.
std::map<int, int>& arenaExchangeCounts(Context& context) {
    return context.player.section<ArenaSave>().exchanges;
}

namespace {

void seasonArena(Context& context, StartingSave save) {
    if (isSeasoned(save))
        grant(context, currency(rewardsType::magatama, seasonedMagatama));
}

/// What the exit dialog names besides the stamina: the vigor and the arena challenges left today.
ComeBackReply tellWhatIsLeft(Context& context, const ComeBackRequest&) {
    // Going through arenaOf makes the number today's even if the arena has not been opened since
    // the day turned.
    return {.energy = currentVigor(context).points, .arenafrequency = arenaOf(context).challengesLeft, .result = 0};
}

} // namespace

void addArenaRules(Rules& rules) {
    rules.on(tellWhatIsLeft);
    rules.on(tellArena);
    rules.on(challenge);
    rules.on(skipBattle);
    rules.on(tellPrices);
    rules.on(buyChallenges);
    rules.on(refreshRivals);
    rules.on(clearCooldown);
    rules.on(tellTeams);
    rules.on(tellExchanges);
    rules.on(exchangeRow);
    rules.onStartingSave(seasonArena);
    // Battles played out by the client come in through this mode: meetRival supplies the armies
    // and notePlayedOutcome pays the result. A skipped battle calls its steps directly.
    addBattleMode(rules, BattleModule::arena, {.prepare = meetRival, .conclude = notePlayedOutcome});
}

} // namespace server
