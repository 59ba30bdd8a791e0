/*
 * Keeps the bosses, the day's counts and the accepted attack in one save section, which the
 * handlers reach through invasionOf. Asking for the boss list or the state first lets the
 * generated players act, through updateWorld. A fight takes three steps: attack checks the boss
 * and spends vigor, meetBoss builds the two armies, and noteOutcome books damage, merit and a
 * kill, after which claimReward can pay. Rankings are not stored but computed for each request.
 */
#include <algorithm>
#include <map>
#include <ranges>

#include "base/numbers.h"
#include "data/errcode.h"
#include "data/goods.h"
#include "data/tables/dawninvade.h"
#include "protocol/messages/invasion.h"
#include "server/arena/vigor.h"
#include "server/battle/battle.h"
#include "server/features.h"
#include "server/frame/batches.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"
#include "server/starting_save.h"

// The boss invasion. The first campaign win of a day lets the player find a boss of the band of the player's level,
// when no boss of the player's own still lives. A starting save has found its boss of the day. Generated players share
// a boss of theirs once a day, and fight the bosses that they found or were invited to, so that some die without the
// player. Merit is counted per day, in the wallet's merit; the generated players' merit and damage are fixed figures of
// their place.

namespace server {
namespace {

constexpr int fleeSeconds = 2 * 3600;
// A boss stays in the save this long after its end time, so that a kill can still be claimed.
constexpr int keptAfterFlight = 86400;
constexpr int othersTickSeconds = 1800;
/// The share of a boss's full life that the others take in each tick, in hundredths.
constexpr int othersSharePercent = 6;
constexpr int normalCost = 1;
constexpr int strongCost = 2;
// Ranks shown above and below the player's own.
constexpr int listReach = 4;
// Also the lowest rank that can be praised.
constexpr int topLength = 5;
constexpr int diamondsShort = 5;
// How many hunters take turns in sharing bosses and in fighting the player's own.
constexpr int maxHitters = 4;
constexpr int openBossFeature = 21;
// With this many points or more, no vigor can be bought.
constexpr int fullVigor = 12;
constexpr int seededMerit = 100;
constexpr int seededSouls = 150;
/// Merit for a fight, and for the last hit; a share of the boss's life adds as many points as percent.
constexpr int fightMerit = 10;
constexpr int killMerit = 20;

// What one generated player has done to a boss, summed over all their hits.
struct BossHit {
    int charId = 0;
    int damage = 0;
    FIELDS(charId, damage)
};

struct SavedBoss {
    int id = 0;
    int row = 1;
    int quality = 1;
    int level = 1;
    int life = 0;
    int endTime = 0;
    int status = 0; ///< 0 alive, 1 killed
    // The player's own id marks a boss of their own; another id marks one that a generated player
    // shared.
    int finderId = 0;
    int damage = 0; ///< the player's
    // Matters for the player's own bosses: until it is set, the others leave them alone.
    bool invited = false;
    // Stays 0 until the boss is killed.
    int lastHitter = 0;
    bool claimed = false;
    std::vector<BossHit> others;
    FIELDS(id, row, quality, level, life, endTime, status, finderId, damage, invited, lastHitter, claimed, others)
};

struct InvasionSave {
    static constexpr std::string_view sectionName = "invasion";

    // Only ever counts up, so that the id of an erased boss is not given out again.
    int nextBoss = 1;
    std::vector<SavedBoss> bosses;
    int day = -1; ///< the day that merit, damage, claims and praises count for
    int damageToday = 0;
    std::vector<int> claimedRows;
    std::vector<int> praised;
    int lastShareDay = -1;
    // The end of the last tick that has been counted, not the time of the last call; 0 before the
    // first.
    int lastTick = 0;
    int attackTarget = 0; ///< the boss of the accepted attack, 0 none
    int attackType = 0;
    int lastTopDay = -1;      ///< the day on which the login last brought the top list
    bool loginTopDue = false; ///< the login's query of the top list is still to come
    int lastFindDay = -1;     ///< the day on which a campaign win last found a boss
    FIELDS(nextBoss, bosses, day, damageToday, claimedRows, praised, lastShareDay, lastTick, attackTarget, attackType,
           lastTopDay, loginTopDue, lastFindDay)
};

struct Standing {
    int charId = 0;
    int value = 0;
};

int merit(const Context& context) {
    return context.player.amount(rewardsType::score);
}

/// The day's counts start again at midnight.
InvasionSave& invasionOf(Context& context) {
    InvasionSave& save = context.player.section<InvasionSave>();
    if (save.day != context.today) {
        save.day = context.today;
        save.damageToday = 0;
        save.claimedRows.clear();
        save.praised.clear();
        // Merit lies in the wallet and not in this section, so it is emptied by charging the whole
        // balance.
        charge(context, currency(rewardsType::score, merit(context)));
    }
    return save;
}

int64_t fullLife(const SavedBoss& boss) {
    // At least 1, because noteOutcome divides by it; 64 bits wide, so that callers can multiply
    // before they clamp.
    return std::max<int64_t>(1, invasionBossLife(boss.row, boss.quality, boss.level));
}

ProtBoss bossRecord(Context& context, const SavedBoss& boss) {
    const Player* finder = context.findPlayer(boss.finderId);
    // Here reward_rank carries the player's damage to the boss, and the killer's name is left
    // empty. A finder who cannot be found gives an empty name too.
    return {.charid = boss.finderId,
            .charname = finder ? finder->name() : "",
            .boss_groupid = boss.id,
            .boss_grouptemplateid = boss.row,
            .boss_quality = boss.quality,
            .boss_level = boss.level,
            .boss_hp = boss.life,
            .boss_endtime = boss.endTime,
            .boss_status = boss.status,
            .reward_killer_name = "",
            .reward_rank = boss.damage};
}

// The reference points into the vector, so the next boss added or erased may make it invalid.
// Whoever makes several must finish one before making the next.
SavedBoss& newBoss(Context& context, InvasionSave& save, int finderId, int quality) {
    const InvasionBossRow& row = invasionBossForLevel(context.player.level());
    // The id joins the player's id and the counter: the third boss of player 7 is 7003. The level
    // is the player's, even when a generated player is the finder.
    SavedBoss boss{.id = context.player.id() * 1000 + save.nextBoss++,
                   .row = row.id,
                   .quality = quality,
                   .level = context.player.level(),
                   .endTime = context.now + fleeSeconds,
                   .finderId = finderId};
    // Set only now, since the full life is worked out from the row, quality and level just filled
    // in.
    boss.life = clampToInt(fullLife(boss));
    save.bosses.push_back(boss);
    return save.bosses.back();
}

// Gives null for an unknown id; the pointer is good until the list of bosses next changes.
SavedBoss* findBoss(InvasionSave& save, int id) {
    const auto found = std::ranges::find(save.bosses, id, &SavedBoss::id);
    return found == save.bosses.end() ? nullptr : &*found;
}

/// A generated player who hunts the bosses: the n-th from the highest level down, strong enough for any boss.
int hunterId(int n) {
    // With 50 generated players, 0 gives the index 49 and 3 gives 46. The lower bound keeps the
    // index valid when there are fewer players than hunters.
    return generatedPlayerId(std::max(0, generatedPlayerCount() - 1 - n));
}

/// The generated players' figures: the higher the level, the more merit and damage.
int generatedMerit(const Player& player, int index) {
    // Level 30 at index 5 gives 1200 + 185 % 90 = 1205. Only level and index count, so the figure
    // stays the same from one request to the next.
    return 40 * player.level() + (index * 37) % 90;
}

/// Everybody's standing, best first: the generated players who have reached the invasion, and the player, who stands
/// nowhere before a first fight.
std::vector<Standing> standings(Context& context, int kind) {
    std::vector<Standing> all;
    for (int index = 0; index < generatedPlayerCount(); ++index) {
        const int id = generatedPlayerId(index);
        const Player* player = context.findPlayer(id);
        if (!player || !player->isOpen(openBossFeature))
            continue;
        const int meritValue = generatedMerit(*player, index);
        // Kind 1 ranks by merit, any other by damage. Damage is merit times a fixed factor, so the
        // generated players stand in the same order in both lists.
        all.push_back({id, kind == 1 ? meritValue : meritValue * 137});
    }
    const int own = kind == 1 ? merit(context) : invasionOf(context).damageToday;
    // Without merit or damage the player is left out, and rankOf then answers 0.
    if (own > 0)
        all.push_back({context.player.id(), own});
    // The player was added last, so on a tie the stable sort puts them behind the generated
    // players.
    std::ranges::stable_sort(all, std::greater{}, &Standing::value);
    return all;
}

int rankOf(const std::vector<Standing>& all, int charId) {
    const auto found = std::ranges::find(all, charId, &Standing::charId);
    return found == all.end() ? 0 : static_cast<int>(found - all.begin()) + 1;
}

/// A top player's praises: those of the other players, fewer further down, and the player's own.
int praiseCount(const InvasionSave& save, int charId, int rank) {
    // Rank 1 starts with 4 praises and rank 5 with none; the player's own praise today adds one.
    return std::max(0, 5 - rank) + static_cast<int>(std::ranges::count(save.praised, charId));
}

ProtInvasionRank rankRow(Context& context, const Standing& standing, int rank) {
    ProtInvasionRank row{.charid = standing.charId, .rank = rank, .value = standing.value};
    // For an id without a player the row keeps just its id, rank, value and praises.
    if (const Player* player = context.findPlayer(standing.charId)) {
        const Card& leader = leaderCard(*player);
        row.chartemplateid = leader.templateId;
        row.charname = player->name();
        row.level = player->level();
        row.maincardlevel = leader.level;
        row.viplevel = player->vipBits(context.now) != 0 ? 1 : 0;
    }
    const InvasionSave& save = invasionOf(context);
    row.praise_count = praiseCount(save, standing.charId, rank);
    row.ispraised = std::ranges::count(save.praised, standing.charId) > 0 ? 1 : 0;
    return row;
}

/// The others fight the bosses that they know of: those that they found, and the player's once shared.
void letOthersFight(Context& context, InvasionSave& save) {
    // The first call only starts the clock, so it yields no ticks.
    if (save.lastTick == 0)
        save.lastTick = context.now;
    const int ticks = (context.now - save.lastTick) / othersTickSeconds;
    // Moves on by whole ticks only. After 4000 seconds two ticks count, and the remaining 400
    // seconds go towards the next one; setting it to now would lose them.
    save.lastTick += ticks * othersTickSeconds;
    for (SavedBoss& boss : save.bosses) {
        const bool fought = boss.finderId != context.player.id() || boss.invited;
        if (!fought || boss.status != 0 || ticks == 0)
            continue;
        // A shared boss is fought by its finder, the player's own by a hunter picked by the boss's
        // id: 7003 % 4 = 3. The choice must stay the same between calls, so that the hits add up
        // under one name.
        const int hitter = boss.finderId != context.player.id() ? boss.finderId : hunterId(boss.id % maxHitters);
        for (int tick = 0; tick < ticks && boss.status == 0 && boss.endTime > save.lastTick - tick * othersTickSeconds;
             ++tick) {
            // Each tick takes 6 percent of the full life, not of what is left: an untouched boss
            // of 1000 loses 60 a tick, and the 17th hit takes the last 40.
            const int hit = std::min(boss.life, clampToInt(fullLife(boss) * othersSharePercent / 100));
            boss.life -= hit;
            const auto entry = std::ranges::find(boss.others, hitter, &BossHit::charId);
            if (entry == boss.others.end())
                boss.others.push_back({hitter, hit});
            else
                entry->damage += hit;
            // Ending the boss here also ends the loop over its ticks, so the death is pushed once.
            if (boss.life <= 0) {
                boss.status = 1;
                boss.lastHitter = hitter;
                context.push(BossKilledPush{.hurt_value = boss.damage, .bossid = boss.id});
            }
        }
    }
    // Done after the loop, since erasing shifts the list. A boss killed by others goes at once if
    // the player neither found nor hit it, for it holds no reward for them.
    std::erase_if(save.bosses, [&](const SavedBoss& boss) {
        return boss.endTime + keptAfterFlight < context.now ||
               (boss.status == 1 && boss.damage == 0 && boss.finderId != context.player.id());
    });
}

/// Once a day a generated player shares a boss of theirs.
void shareOne(Context& context, InvasionSave& save) {
    // A closed feature leaves the day unmarked, so the boss can still come on the day that the
    // invasion opens.
    if (save.lastShareDay == context.today || !context.player.isOpen(openBossFeature))
        return;
    save.lastShareDay = context.today;
    const int finder = hunterId(context.today % maxHitters);
    // Hunter and quality follow from the day number: on day 10 hunter 10 % 4 = 2 shares a boss of
    // quality 1 + 10 % 3 = 2.
    SavedBoss& boss = newBoss(context, save, finder, 1 + context.today % 3);
    boss.life = clampToInt(fullLife(boss) * 2 / 3);
    // The missing third is booked as the finder's damage, so that the damage ranking accounts for
    // it: of 900 life, 600 is left and 300 is the finder's.
    boss.others.push_back({finder, clampToInt(fullLife(boss)) - boss.life});
    context.push(BossSharedPush{.bossid = boss.id});
}

void updateWorld(Context& context) {
    InvasionSave& save = invasionOf(context);
    // Fights come before the new share, so a boss shared now takes no hits for ticks that passed
    // before it came.
    letOthersFight(context, save);
    shareOne(context, save);
}

std::vector<BossListReply> tellBosses(Context& context, const BossListRequest&) {
    updateWorld(context);
    std::vector<ProtBoss> rows;
    for (const SavedBoss& boss : invasionOf(context).bosses)
        if (!boss.claimed)
            rows.push_back(bossRecord(context, boss));
    return inBatches(BossListReply{}, &BossListReply::rand_boss_list, rows);
}

BuyVigorReply buyVigor(Context& context, const BuyVigorRequest& request) {
    const VigorPriceRow& pack =
        required(meskar_dawninvade.energysell.find(request.type), errcode::ZENRO_SYS_PARAM_ERROR);
    // Refuses before any diamonds are charged.
    require(currentVigor(context).points < fullVigor, errcode::randboss_jingli_max);
    charge(context, diamonds(pack.Price), diamondsShort);
    addVigor(context, request.type);
    return {.jingli = currentVigor(context).points, .result = 0};
}

InvasionStateReply tellState(Context& context, const InvasionStateRequest&) {
    // Comes first, so that a new day has already emptied the merit that is read below.
    updateWorld(context);
    const InvasionSave& save = invasionOf(context);
    const Vigor vigor = currentVigor(context);
    // Searched from the back for the player's newest boss, whether it is alive or not.
    const auto own = std::find_if(save.bosses.rbegin(), save.bosses.rend(),
                                  [&](const SavedBoss& boss) { return boss.finderId == context.player.id(); });
    InvasionStateReply reply{.jingli = vigor.points,
                             .jingli_updatetime = vigor.since,
                             .zhanji = merit(context),
                             .renhun = context.player.amount(rewardsType::rijiaSoul),
                             .rank_zhanji = rankOf(standings(context, 1), context.player.id()),
                             .rank_hurt = rankOf(standings(context, 0), context.player.id()),
                             .isinvited = own != save.bosses.rend() && own->invited ? 1 : 0};
    for (const int row : save.claimedRows)
        reply.exzhanjilist.push_back({.id = row});
    return reply;
}

BossShareReply invite(Context& context, const BossShareRequest&) {
    InvasionSave& save = invasionOf(context);
    const auto own = std::find_if(save.bosses.rbegin(), save.bosses.rend(), [&](const SavedBoss& boss) {
        return boss.finderId == context.player.id() && boss.status == 0;
    });
    require(own != save.bosses.rend(), errcode::randboss_no_dawninvade);
    require(!own->invited, errcode::randboss_invited);
    // Sharing takes effect later: the next letOthersFight that counts a tick sees the flag and
    // lets a hunter strike.
    own->invited = true;
    return {.result = 0};
}

InvasionPraiseReply praise(Context& context, const InvasionPraiseRequest& request) {
    require(request.charid != context.player.id(), errcode::randboss_praised_self);
    const int rank = rankOf(standings(context, 1), request.charid);
    // The merit list decides, whichever list the client shows. Somebody who is not ranked has rank
    // 0 and is refused as well.
    require(rank >= 1 && rank <= topLength, errcode::randboss_no_first_rank);
    InvasionSave& save = invasionOf(context);
    // Once a day for each player praised, since invasionOf clears the list on a new day.
    require(std::ranges::count(save.praised, request.charid) == 0, errcode::randboss_praised);
    save.praised.push_back(request.charid);
    grantDrop(context, praiseDrop(rank));
    return {.charid = request.charid, .praise_rank = rank, .result = 0};
}

std::vector<ProtInvasionRank> rowsBetween(Context& context, const std::vector<Standing>& all, int first, int last) {
    std::vector<ProtInvasionRank> rows;
    // Cuts the range to the ranks that exist: from -2 to 6 in a list of five gives ranks 1 to 5.
    for (int rank = std::max(1, first); rank <= std::min(last, static_cast<int>(all.size())); ++rank)
        rows.push_back(rankRow(context, all[static_cast<size_t>(rank - 1)], rank));
    return rows;
}

std::vector<InvasionRankingReply> tellRanking(Context& context, const InvasionRankingRequest& request) {
    const std::vector<Standing> all = standings(context, request.type == 1 ? 1 : 0);
    const int own = rankOf(all, context.player.id());
    // A player without a rank counts as 0 here and so sees ranks 1 to 4.
    return inBatches(InvasionRankingReply{}, &InvasionRankingReply::rank_list,
                     rowsBetween(context, all, own - listReach, own + listReach));
}

/// The login brings the top list once a day; a login that has brought it today gets an empty one.
bool isTopListSeen(Context& context) {
    InvasionSave& save = invasionOf(context);
    // The flag is used up by the first query after a login; later queries in the same session
    // bring the full list.
    if (!std::exchange(save.loginTopDue, false))
        return false;
    // Records today and tells whether it was already recorded, so only the day's first such query
    // gets the rows.
    return std::exchange(save.lastTopDay, context.today) == context.today;
}

InvasionTopReply tellTop(Context& context, const InvasionTopRequest& request) {
    const std::vector<Standing> all = standings(context, request.type == 1 ? 1 : 0);
    const bool seen = isTopListSeen(context);
    // The player's own ranks are sent even when the list is left empty.
    return {.rank_list = seen ? std::vector<ProtInvasionRank>{} : rowsBetween(context, all, 1, topLength),
            .rank_zhanji = rankOf(standings(context, 1), context.player.id()),
            .rank_hurt = rankOf(standings(context, 0), context.player.id())};
}

/// The damage-rank reward of a killed boss, in merit.
int damageRankMerit(const SavedBoss& boss) {
    if (boss.damage <= 0)
        return 0;
    // Only strictly greater damage counts as better, so a tie favours the player. With 400 against
    // 500 and 300, one is better and the reward is 70.
    const auto better =
        std::ranges::count_if(boss.others, [&](const BossHit& hit) { return hit.damage > boss.damage; });
    return better == 0 ? 100 : better == 1 ? 70 : 40;
}

BossRewardReply claimReward(Context& context, const BossRewardRequest& request) {
    InvasionSave& save = invasionOf(context);
    SavedBoss& boss = required(findBoss(save, request.bossid), errcode::randboss_no_dawninvade);
    require(boss.status == 1, errcode::randboss_no_kill);
    require(!boss.claimed, errcode::randboss_zhanji_fetched);
    const InvasionBossRow& row = meskar_dawninvade.bosslist.at(boss.row);
    // The value -1 stands for a drop that the player has not earned. A player who both found the
    // boss and struck last gets both drops.
    BossRewardReply reply{.find = boss.finderId == context.player.id() ? row.findDrop : -1,
                          .kill = boss.lastHitter == context.player.id() ? row.blowDrop : -1,
                          .reward = damageRankMerit(boss),
                          .result = 0};
    for (const int drop : {reply.find, reply.kill})
        if (drop != -1)
            grantDrop(context, drop);
    grant(context, currency(rewardsType::score, reply.reward));
    // From now on a second claim is refused, and the boss leaves the list.
    boss.claimed = true;
    return reply;
}

BossAttackReply attack(Context& context, const BossAttackRequest& request) {
    InvasionSave& save = invasionOf(context);
    const SavedBoss& boss = required(findBoss(save, request.bossid), errcode::randboss_dawninvade_escaped);
    require(boss.status == 0, errcode::randboss_dawninvade_killed);
    require(boss.endTime > context.now, errcode::randboss_dawninvade_escaped);
    // Spent only when the boss is known to be alive and present, so a refused attack costs no
    // vigor.
    spendVigor(context, request.type == 1 ? strongCost : normalCost, errcode::randboss_no_enough_jingli);
    // Remembered for meetBoss, which lets no battle start against another boss.
    save.attackTarget = boss.id;
    save.attackType = request.type == 1 ? 1 : 0;
    settleBattle(context);
    context.raise({GameEvent::Kind::BossAttacked, boss.id});
    return {.result = 0};
}

int bossGroup(const SavedBoss& boss) {
    const InvasionBossRow& row = meskar_dawninvade.bosslist.at(boss.row);
    // Qualities 1 to 3 choose the entries 0 to 2; the clamp keeps any other value inside that
    // range.
    return row.monsterGroup.at(static_cast<size_t>(std::clamp(boss.quality, 1, 3) - 1));
}

/// The boss stands with the life that it has left; a strong attack strikes half as hard again.
Encounter meetBoss(Context& context, int targetId) {
    InvasionSave& save = invasionOf(context);
    // Only the boss for which vigor was spent can be met, and noteOutcome clears the target again.
    require(save.attackTarget == targetId, errcode::randboss_dawninvade_escaped);
    const SavedBoss& boss = required(findBoss(save, targetId), errcode::randboss_dawninvade_escaped);
    // Asked again, because the others may have killed the boss since the attack was accepted.
    require(boss.status == 0, errcode::randboss_dawninvade_killed);
    Encounter encounter{playerArmy(context.player), monsterArmy(bossGroup(boss))};
    for (Wave& wave : encounter.enemy)
        for (Fighter& fighter : wave) {
            // Replaces the life that the monster group brings, so that the fight goes on from
            // where earlier ones left the boss.
            fighter.maxLife = clampToInt(fullLife(boss));
            fighter.life = boss.life;
        }
    if (save.attackType == 1)
        for (Wave& wave : encounter.own)
            for (Fighter& fighter : wave)
                fighter.attack += fighter.attack / 2;
    return encounter;
}

int lifeLeft(const Army& army) {
    int left = 0;
    for (const Wave& wave : army)
        for (const Fighter& fighter : wave)
            left += std::max(0, fighter.life);
    return left;
}

void noteOutcome(Context& context, int targetId, const BattleOutcome& outcome) {
    InvasionSave& save = invasionOf(context);
    // Cleared before the boss is looked up, so the attack is used up even if the boss is gone.
    save.attackTarget = 0;
    SavedBoss* boss = findBoss(save, targetId);
    if (!boss)
        return;
    // Without a win at least 1 life is left, so that only a won fight kills; nor can the boss end
    // with more than it had. From 500 with 320 left, the damage is 180.
    const int left = outcome.won ? 0 : std::clamp(lifeLeft(outcome.after.enemy), 1, boss->life);
    const int damage = boss->life - left;
    boss->life = left;
    boss->damage += damage;
    save.damageToday += damage;
    // Multiplied in 64 bits before the division, to avoid overflow and keep the percent. 180
    // damage on a full life of 1000 gives 10 + 18 = 28 merit, and 48 with the kill.
    int gained = fightMerit + clampToInt(int64_t{damage} * 100 / fullLife(*boss));
    if (outcome.won) {
        boss->status = 1;
        boss->lastHitter = context.player.id();
        gained += killMerit;
    }
    // Granted before the push, whose merit rank is worked out from the new balance.
    grant(context, currency(rewardsType::score, gained));
    context.push(BossResultReply{.rank_zhanji = rankOf(standings(context, 1), context.player.id()),
                                 .zhanji = gained,
                                 .hurt = damage,
                                 .result = outcome.won ? 1 : 0,
                                 .rand_boss_list = {bossRecord(context, *boss)}});
}

MeritExchangeReply exchangeMerit(Context& context, const MeritExchangeRequest& request) {
    InvasionSave& save = invasionOf(context);
    const MeritExchangeRow& row = required(meskar_dawninvade.exzhanji.find(request.id), errcode::ZENRO_SYS_PARAM_ERROR);
    require(std::ranges::count(save.claimedRows, row.id) == 0, errcode::randboss_zhanji_exchanged);
    // The bands' ids start at 1 and the row's limits at 0, so band 3 reads the third limit.
    const size_t band = static_cast<size_t>(invasionBossForLevel(context.player.level()).id - 1);
    require(band < row.limit.size(), errcode::ZENRO_SYS_PARAM_ERROR);
    // Merit is a threshold and is not spent: one balance can serve several rows, each once a day.
    require(merit(context) >= row.limit[band].key, errcode::randboss_zhanji_exchanged_not_enough);
    grantDrop(context, row.limit[band].dropId);
    save.claimedRows.push_back(row.id);
    return {.result = 0};
}

std::vector<BossDamageRankingReply> tellDamages(Context& context, const BossDamageRankingRequest& request) {
    InvasionSave& save = invasionOf(context);
    const SavedBoss& boss = required(findBoss(save, request.bossid), errcode::randboss_dawninvade_escaped);
    // A copy, so that the player's own entry and the sorting do not reach the saved hits.
    std::vector<BossHit> hits = boss.others;
    if (boss.damage > 0)
        hits.push_back({context.player.id(), boss.damage});
    std::ranges::stable_sort(hits, std::greater{}, &BossHit::damage);
    std::vector<ProtBossDamage> rows;
    for (const BossHit& hit : hits) {
        const Player* player = context.findPlayer(hit.charId);
        // Ranks follow the sorted order, so equal damage still gets different ranks.
        rows.push_back(
            {.charname = player ? player->name() : "", .rank = static_cast<int>(rows.size()) + 1, .value = hit.damage});
    }
    return inBatches(BossDamageRankingReply{.hurt = boss.damage}, &BossDamageRankingReply::rank_list, rows);
}

/// A campaign win finds a boss, once a day, when none of the player's own lives.
void findAfterWin(Context& context, const GameEvent& event) {
    if (event.kind != GameEvent::Kind::StageCleared || !context.player.isOpen(openBossFeature))
        return;
    InvasionSave& save = invasionOf(context);
    const bool ownAlive = std::ranges::any_of(save.bosses, [&](const SavedBoss& boss) {
        // A boss that was killed or has fled does not stand in the way of a new one.
        return boss.finderId == context.player.id() && boss.status == 0 && boss.endTime > context.now;
    });
    // A living boss leaves the day unmarked, so a later win today can still find one once that
    // boss is gone.
    if (ownAlive || save.lastFindDay == context.today)
        return;
    save.lastFindDay = context.today;
    const SavedBoss& boss = newBoss(context, save, context.player.id(), 1 + context.random.between(0, 2));
    const Vigor vigor = currentVigor(context);
    context.push(BossFoundPush{.jingli = vigor.points,
                               .jingli_updatetime = vigor.since,
                               .boss_groupid = boss.id,
                               .boss_grouptemplateid = boss.row,
                               .boss_quality = boss.quality,
                               .boss_level = boss.level,
                               .boss_hp = boss.life,
                               .boss_endtime = boss.endTime,
                               .boss_status = boss.status});
}

/// Every starting save has seen its day's top list and found its day's boss. A long-time player meets the invasion
/// with a boss to fight, one that fled and one to claim; the hoarder has spent its vigor.
void seedInvasion(Context& context, StartingSave startingSave) {
    InvasionSave& save = invasionOf(context);
    // These marks hold back the daily share, top list and find until tomorrow, so that the save
    // keeps the bosses set up here.
    save.lastShareDay = context.today;
    save.lastTopDay = context.today;
    save.lastFindDay = context.today;
    save.lastTick = context.now;
    if (!isSeasoned(startingSave))
        return;
    const int friendId = hunterId(1);
    SavedBoss& live = newBoss(context, save, friendId, 2);
    live.life = 1500;
    // The hunter's hit covers all the life that is missing from the boss.
    live.others.push_back({friendId, clampToInt(fullLife(live)) - live.life});
    SavedBoss& fled = newBoss(context, save, context.player.id(), 1);
    // Ended ten minutes ago, well within the day for which a fled boss is kept, so it is still
    // listed.
    fled.endTime = context.now - 600;
    fled.life = clampToInt(fullLife(fled) / 2);
    fled.damage = clampToInt(fullLife(fled)) - fled.life;
    SavedBoss& killed = newBoss(context, save, context.player.id(), 3);
    killed.damage = 800;
    killed.life = 0;
    killed.status = 1;
    // The hunter struck last, so claiming pays the finder's drop and the rank merit but no drop
    // for the kill.
    killed.lastHitter = hunterId(2);
    // The hunter did all but 800 of the damage: with a full life of 2000 that is 1200, more than
    // the player's, and the claim gives 70 merit.
    killed.others.push_back({hunterId(2), clampToInt(fullLife(killed)) - killed.damage});
    // Grants just the difference, so that the balance ends at 100.
    grant(context, currency(rewardsType::score, seededMerit - merit(context)));
    // Brings the souls to exactly 150 from either side: 40 are raised by 110, and 200 lowered by
    // 50.
    const int souls = context.player.amount(rewardsType::rijiaSoul);
    if (souls < seededSouls)
        grant(context, currency(rewardsType::rijiaSoul, seededSouls - souls));
    else
        charge(context, currency(rewardsType::rijiaSoul, souls - seededSouls));
    if (startingSave == StartingSave::Hoarder)
        setVigor(context, 0);
}

} // namespace

void addInvasionRules(Rules& rules) {
    rules.on(tellBosses);
    rules.on(buyVigor);
    rules.on(tellState);
    rules.on(invite);
    rules.on(praise);
    rules.on(tellRanking);
    rules.on(tellTop);
    rules.on(claimReward);
    rules.on(attack);
    rules.on(exchangeMerit);
    rules.on(tellDamages);
    rules.onEvent(findAfterWin);
    // Each login makes the next query of the top list count as the login's own.
    rules.onLogin([](Context& context) { invasionOf(context).loginTopDue = true; });
    rules.onStartingSave(seedInvasion);
    // Ties the fight to the battle module: meetBoss sets up the armies beforehand, and noteOutcome
    // takes the result.
    addBattleMode(rules, BattleModule::invasion, {.prepare = meetBoss, .conclude = noteOutcome});
}

} // namespace server
