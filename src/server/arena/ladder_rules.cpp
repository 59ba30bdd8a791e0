#include <algorithm>
#include <map>

#include "data/errcode.h"
#include "data/tables/duel.h"
#include "protocol/messages/hero_ladder.h"
#include "server/arena/old_arena.h"
#include "server/arena/vigor.h"
#include "server/battle/battle.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"
#include "server/model/mailbox.h"

// The hero ladder. The generated players hold the ranks from the strongest down, and a new player enters below them.
// A win over a higher rank swaps the two; now and then the player below the player's rank tries the same. Vigor
// comes back by the hour, and each challenge starts a cooldown.

namespace server {
namespace {

constexpr int vigorCap = 12;
constexpr int vigorSeconds = 3600;
constexpr int opponentsListed = 5;
constexpr int logLength = 20;
constexpr int topListLength = 20;
constexpr int aroundListReach = 10;
/// How often the player below tries to take the player's rank.
constexpr int defenceSeconds = 4 * 3600;
/// The magatama that a lost challenge still pays, as the result panel says.
constexpr int lossReward = 15;

struct LadderSave {
    static constexpr std::string_view sectionName = "ladder";

    int rank = 0; ///< 0 until the player enters the ladder
    /// The ranks whose holder is not their generated player, the player's own excepted.
    std::map<int, int> holders;
    int cooldownFrom = 0;
    int jingli = vigorCap;
    int jingliFrom = 0;
    int lastDefence = 0;
    int targetId = -1; ///< the accepted challenge, -1 none
    std::vector<ProtLadderBattle> log;
    FIELDS(rank, holders, cooldownFrom, jingli, jingliFrom, lastDefence, targetId, log)
};

const DuelRefreshRow& refreshRule() {
    return meskar_heroRank.refresh.at(1);
}

/// The generated player that holds a rank from the start; -1 below them.
int firstHolder(int rank) {
    const int count = generatedPlayerCount();
    return rank >= 1 && rank <= count ? generatedPlayerId(count - rank) : -1;
}

/// Places a new player below everyone, with full vigor, and brings the vigor up to date.
LadderSave& ladderOf(Context& context) {
    LadderSave& ladder = context.player.section<LadderSave>();
    if (ladder.rank == 0) {
        ladder.rank = generatedPlayerCount() + 1;
        ladder.jingliFrom = context.now;
    }
    while (ladder.jingli < vigorCap && context.now - ladder.jingliFrom >= vigorSeconds) {
        ++ladder.jingli;
        ladder.jingliFrom += vigorSeconds;
    }
    if (ladder.jingli >= vigorCap)
        ladder.jingliFrom = context.now;
    return ladder;
}

int holderOf(const Context& context, const LadderSave& ladder, int rank) {
    if (rank == ladder.rank)
        return context.player.id();
    const auto held = ladder.holders.find(rank);
    return held != ladder.holders.end() ? held->second : firstHolder(rank);
}

/// The ranks that the player may challenge: a few above, spaced by the rank's interval, or those below at the top.
std::vector<int> challengeRanks(const Context& context, const LadderSave& ladder) {
    const auto band = std::ranges::find_if(meskar_heroRank.interval, [&](const RankIntervalRow& row) {
        return ladder.rank >= row.minrank && (row.maxrank == -1 || ladder.rank <= row.maxrank);
    });
    const int step = band == meskar_heroRank.interval.end() ? 1 : std::max(1, band->interval);
    std::vector<int> ranks;
    for (int n = opponentsListed; n >= 1; --n) {
        if (ladder.rank - n * step >= 1)
            ranks.push_back(ladder.rank - n * step);
    }
    for (int below = ladder.rank + 1; ranks.size() < opponentsListed && holderOf(context, ladder, below) != -1; ++below)
        ranks.push_back(below);
    return ranks;
}

/// The ranks of the list as the client gets it: the opponents and the player, from the top.
std::vector<int> shownRanks(const Context& context, const LadderSave& ladder) {
    std::vector<int> ranks = challengeRanks(context, ladder);
    ranks.push_back(ladder.rank);
    std::ranges::sort(ranks);
    return ranks;
}

/// The magatama that beating the holder pays: the reward of the holder's place in the list, as the client shows it.
int winReward(const Context& context, const LadderSave& ladder, int charId) {
    const std::vector<int> ranks = shownRanks(context, ladder);
    for (size_t index = 0; index < ranks.size(); ++index) {
        if (holderOf(context, ladder, ranks[index]) != charId)
            continue;
        const MagatamaRow* row = meskar_duel.magatama.find(static_cast<int>(index) + 1);
        return row ? row->magaReward : 0;
    }
    return 0;
}

ProtLadderOpponent opponentRecord(const Player& player, int rank) {
    const Card& leader = leaderCard(player);
    return {.charId = player.id(),
            .name = player.name(),
            .cardStaticId = leader.templateId,
            .cardDynamicId = leader.id,
            .level = player.level(),
            .rank = rank,
            .fighting = teamPower(player),
            .skillLevel = leader.skillLevel,
            .title = meskar_heroRank.titleOf(rank, player.level())};
}

ProtLadderRank rankRecord(const Player& player, int rank) {
    const Card& leader = leaderCard(player);
    return {.charId = player.id(),
            .name = player.name(),
            .cardStaticId = leader.templateId,
            .cardLv = leader.level,
            .level = player.level(),
            .rank = rank,
            .fighting = teamPower(player),
            .title = meskar_heroRank.titleOf(rank, player.level())};
}

void addLog(LadderSave& ladder, ProtLadderBattle battle) {
    ladder.log.insert(ladder.log.begin(), std::move(battle));
    if (ladder.log.size() > logLength)
        ladder.log.resize(logLength);
}

/// The player takes the higher rank of the one beaten, who takes the player's.
void swapWith(LadderSave& ladder, int otherId, int otherRank) {
    ladder.holders[ladder.rank] = otherId;
    ladder.holders.erase(otherRank);
    ladder.rank = otherRank;
}

/// The one just below tries to take the player's rank, once in a while.
void defend(Context& context, LadderSave& ladder) {
    if (context.now - ladder.lastDefence < defenceSeconds)
        return;
    ladder.lastDefence = context.now;
    const int challengerRank = ladder.rank + 1;
    const int challengerId = holderOf(context, ladder, challengerRank);
    const Player* challenger = challengerId == -1 ? nullptr : context.findPlayer(challengerId);
    if (!challenger)
        return;
    const BattleOutcome outcome = fightUnseen(context, {playerArmy(*challenger), playerArmy(context.player)});
    const int before = ladder.rank;
    if (outcome.won) {
        ladder.holders[ladder.rank] = challengerId;
        ladder.rank = challengerRank;
        ladder.holders.erase(challengerRank);
    }
    addLog(ladder, {.challengeName = challenger->name(),
                    .result = outcome.won ? 1 : 0,
                    .reward = 0,
                    .preRank = before,
                    .rank = ladder.rank,
                    .flag = 1});
}

LadderStateReply tellLadder(Context& context, const LadderStateRequest&) {
    LadderSave& ladder = ladderOf(context);
    defend(context, ladder);
    LadderStateReply reply{.rank = ladder.rank,
                           .challenge_times = context.player.read<OldArenaSave>().timesLeft,
                           .magatama = context.player.amount(rewardsType::magatama),
                           .honour = context.player.amount(rewardsType::honour),
                           .prerankDate = honourPeriodStart(context.player.read<OldArenaSave>(), context.now),
                           .fighting = teamPower(context.player),
                           .clearTime = ladder.cooldownFrom,
                           .jingli = ladder.jingli,
                           .jingli_updatetime = ladder.jingliFrom};
    for (const int rank : shownRanks(context, ladder)) {
        if (const Player* holder = context.findPlayer(holderOf(context, ladder, rank)))
            reply.challenge_list.push_back(opponentRecord(*holder, rank));
    }
    return reply;
}

LadderChallengeReply challenge(Context& context, const LadderChallengeRequest& request) {
    LadderSave& ladder = ladderOf(context);
    require(request.challenge_role_id != context.player.id(), errcode::Arena_NotChallengeSelf);
    require(context.now - ladder.cooldownFrom >= refreshRule().intervalSeconds(), errcode::Arena_HasClearTime);
    require(holderOf(context, ladder, request.challengeRank) == request.challenge_role_id,
            errcode::Arena_DuelListIsCharged);
    require(std::ranges::count(challengeRanks(context, ladder), request.challengeRank) > 0,
            errcode::Arena_DuelListNotExist);
    require(ladder.jingli >= 1, errcode::Arena_LeftTimeLimit);
    if (ladder.jingli == vigorCap)
        ladder.jingliFrom = context.now;
    --ladder.jingli;
    spendOldArenaChallenge(context);
    ladder.cooldownFrom = context.now;
    ladder.targetId = request.challenge_role_id;
    settleBattle(context);
    context.raise({GameEvent::Kind::LadderChallenged, request.challenge_role_id});
    return {.result = 0};
}

const Player& acceptedTarget(Context& context, int charId) {
    const LadderSave& ladder = context.player.read<LadderSave>();
    require(ladder.targetId != -1 && ladder.targetId == charId, errcode::Arena_DuelListNotExist);
    return required(context.findPlayer(charId), errcode::Arena_DestPlayerNotExist);
}

Encounter meetTarget(Context& context, int charId) {
    return {playerArmy(context.player), playerArmy(acceptedTarget(context, charId))};
}

/// Settles the accepted challenge; the target may have moved since, and then a win takes its present rank.
void noteOutcome(Context& context, int charId, const BattleOutcome& outcome) {
    LadderSave& ladder = context.player.section<LadderSave>();
    const std::string name = context.findPlayer(charId) ? context.findPlayer(charId)->name() : "";
    ladder.targetId = -1;
    const int before = ladder.rank;
    const int reward = outcome.won ? winReward(context, ladder, charId) : lossReward;
    grant(context, currency(rewardsType::magatama, reward));
    if (outcome.won) {
        const int count = std::max(generatedPlayerCount(), ladder.holders.empty() ? 0 : ladder.holders.rbegin()->first);
        for (int rank = 1; rank < ladder.rank && rank <= count; ++rank) {
            if (holderOf(context, ladder, rank) == charId) {
                swapWith(ladder, charId, rank);
                break;
            }
        }
    }
    addLog(ladder, {.challengeName = name,
                    .result = outcome.won ? 1 : 0,
                    .reward = reward,
                    .preRank = before,
                    .rank = ladder.rank,
                    .flag = 0});
}

LadderSkipBattleReply skipBattle(Context& context, const LadderSkipBattleRequest& request) {
    const Encounter encounter = meetTarget(context, request.challenge_role_id);
    const BattleOutcome outcome = fightUnseen(context, encounter);
    noteOutcome(context, request.challenge_role_id, outcome);
    settleBattle(context);
    return {.result = outcome.won ? 1 : 0};
}

LadderClearCooldownReply clearCooldown(Context& context, const LadderClearCooldownRequest&) {
    LadderSave& ladder = ladderOf(context);
    require(context.now - ladder.cooldownFrom < refreshRule().intervalSeconds(), errcode::Arena_NotClearTime);
    charge(context, diamonds(refreshRule().price), errcode::Arena_NotEnoughDiamond);
    ladder.cooldownFrom = 0;
    return {.result = 0};
}

LadderLogReply tellLog(Context& context, const LadderLogRequest&) {
    return {.duelLog = ladderOf(context).log};
}

LadderRankingReply tellRanks(Context& context, const LadderRankingRequest& request) {
    const LadderSave& ladder = ladderOf(context);
    const bool top = request.infoType != 2;
    const int first = top ? 1 : std::max(1, ladder.rank - aroundListReach);
    const int last = top ? topListLength : ladder.rank + aroundListReach;
    LadderRankingReply reply{.infoType = top ? 1 : 2};
    for (int rank = first; rank <= last; ++rank) {
        if (const Player* holder = context.findPlayer(holderOf(context, ladder, rank)))
            reply.rankList.push_back(rankRecord(*holder, rank));
    }
    return reply;
}

/// The salary of the rank held as the day begins, mailed.
void paySalary(Context& context) {
    const LadderSave& ladder = context.player.read<LadderSave>();
    if (ladder.rank > 0)
        deliverDropMail(context, meskar_heroRank.rewardOf(ladder.rank).goldReward, "英雄榜俸禄",
                        "您在英雄榜排名第" + std::to_string(ladder.rank) + "名，这是今日的俸禄。");
}

} // namespace

Vigor currentVigor(Context& context) {
    const LadderSave& ladder = ladderOf(context);
    return {.points = ladder.jingli, .since = ladder.jingliFrom};
}

void spendVigor(Context& context, int points, int codeWhenShort) {
    LadderSave& ladder = ladderOf(context);
    require(ladder.jingli >= points, codeWhenShort);
    if (ladder.jingli >= vigorCap)
        ladder.jingliFrom = context.now;
    ladder.jingli -= points;
}

void addVigor(Context& context, int points) {
    ladderOf(context).jingli += points;
}

int ladderRank(Context& context) {
    return ladderOf(context).rank;
}

void setVigor(Context& context, int points) {
    LadderSave& ladder = ladderOf(context);
    ladder.jingli = points;
    ladder.jingliFrom = context.now;
}

void addLadderRules(Rules& rules) {
    rules.onNewDay(paySalary);
    rules.on(tellLadder);
    rules.on(challenge);
    rules.on(skipBattle);
    rules.on(clearCooldown);
    rules.on(tellLog);
    rules.on(tellRanks);
    addBattleMode(rules, BattleModule::heroLadder, {.prepare = meetTarget, .conclude = noteOutcome});
}

} // namespace server
