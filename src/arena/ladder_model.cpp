/*
 * Keeps the hero ladder's state and carries its requests and replies. The functions in HeroNetFunc
 * store a continuation where the reply needs one, then send; the reply handlers update
 * HeroMainLogicNO or prepare a list, and run the continuation or open the next screen. The battle
 * functions start a fight with the chosen opponent, or ask only for its outcome, and build the
 * result panel. initHeroLadder ties all this together, so it has to run before replies and ladder
 * battles can be handled.
 */
#include "arena/ladder_model.h"

#include <algorithm>

#include "arena/arena.h"
#include "arena/duel_result.h"
#include "arena/ladder_lists.h"
#include "arena/ladder_rules.h"
#include "arena/ladder_screen.h"
#include "base/log.h"
#include "battle/battle.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "host/bridge/clock.h"
#include "ui/requests.h"

GameState<HeroMainLogic> HeroMainLogicNO;

namespace {

using namespace QZgameFunctionType;
using RankCall = std::function<void(int, const std::vector<ProtLadderRank>&)>;

/// One continuation of each kind: the latest request decides what its reply opens.
struct Continuations {
    Callback sEnterCall;
    RankCall sGetRankCallBack;
    std::function<void(int)> sBattleResultCall;
};

GameState<Continuations> continuations;

void rEnter(const LadderStateReply& reply) {
    HeroMainLogic& state = *HeroMainLogicNO;
    state.fighting = reply.fighting;
    state.rank = reply.rank;
    // The reply carries the moment the cooldown began; the state keeps the time left.
    state.clearTime = heroCooldownLeft(reply.clearTime, CQZUtilGetServerTime(), QZHeroDataGetReftime());
    state.jingli = reply.jingli;
    state.recoverTime = reply.jingli_updatetime;
    arenaSlots->vigorChanged(reply.jingli);
    state.list = reply.challenge_list;
    // Last, so that the screen it opens reads the new state.
    if (continuations->sEnterCall)
        continuations->sEnterCall();
}

// The ladder acts on these whatever their `result` says: a refusal comes as the general error.
void rBattle() {
    QZgameOpenOneFunction(openFormation, {.SetType = FormationKind::heroLadder});
}

void rDelTime() {
    // Zero before the signal, so listeners already read the cleared time.
    HeroMainLogicNO->clearTime = 0;
    HeroMainLogicNO->cooldownCleared.emit();
}

void rBatLog(const LadderLogReply& reply) {
    HeroLogFunc::create(reply.duelLog);
}

void rGetRank(const LadderRankingReply& reply) {
    std::vector<ProtLadderRank> list = reply.rankList;
    // Stable, so records of equal rank keep the order in which the server sent them.
    std::ranges::stable_sort(list, {}, &ProtLadderRank::rank);
    if (continuations->sGetRankCallBack)
        continuations->sGetRankCallBack(reply.infoType, list);
}

/// `result` is the outcome here, 1 a victory.
void rBattleResult(const LadderSkipBattleReply& reply) {
    if (continuations->sBattleResultCall)
        continuations->sBattleResultCall(reply.result);
}

void startLadderBattle(bool skip) {
    const auto& chosen = HeroMainLogicNO->selectChar;
    if (!chosen)
        return;
    if (skip) {
        HeroNetFunc::sBattleResult(chosen->charId);
        return;
    }
    // Drops the continuation of an earlier skip, whose late reply would otherwise draw a result
    // over this battle.
    continuations->sBattleResultCall = {};
    QZBatEnter(BattleModule::heroLadder, chosen->charId);
}

/// The panel that ends a ladder battle, whose close button asks for the ladder again and then rebuilds its screen.
void showLadderResult(bool won) {
    std::optional<DuelOpponent> opponent;
    if (const auto& chosen = HeroMainLogicNO->selectChar)
        opponent = DuelOpponent{.charId = chosen->charId,
                                .name = chosen->name,
                                .cardStaticId = chosen->cardStaticId,
                                .level = chosen->level,
                                .fighting = chosen->fighting};
    DuelResultFunc::enter1(
        won, BattleModule::heroLadder,
        ResultSides{.opponent = opponent, .ownPower = HeroMainLogicNO->fighting, .reopen = [](Callback reset) {
                        // reset waits for the reply, then empties the battle's layers before
                        // create draws the ladder.
                        HeroNetFunc::sEnter([reset = std::move(reset)] {
                            reset();
                            HeroMainFunc::create();
                        });
                    }});
}

} // namespace

namespace HeroNetFunc {

void sEnter(Callback callBack) {
    // An empty callBack opens the ladder's main screen.
    continuations->sEnterCall = callBack ? std::move(callBack) : Callback(HeroMainFunc::create);
    request(LadderStateRequest{});
}

void sBattle(int charId, int charRank) {
    request(LadderChallengeRequest{.challenge_role_id = charId, .challengeRank = charRank});
}

void sBatLog() {
    request(LadderLogRequest{});
}

void sDelTime() {
    request(LadderClearCooldownRequest{});
}

void sGetRank(int type, RankCall call) {
    continuations->sGetRankCallBack = call ? std::move(call) : RankCall(HeroRankFunc::create);
    request(LadderRankingRequest{.infoType = type});
}

void sBattleResult(int charId) {
    continuations->sBattleResultCall = [](int result) { QZDrawBattleResultUI(result == 1, BattleModule::heroLadder); };
    request(LadderSkipBattleRequest{.challenge_role_id = charId});
}

} // namespace HeroNetFunc

// Started at 1000 with a cooldown of 600, 300 are left at 1300; at 1700 the difference is -100 and
// 0 is returned. A now before startedAt gives more than the whole cooldown.
int64_t heroCooldownLeft(int64_t startedAt, int64_t now, int64_t cooldown) {
    return std::max<int64_t>(0, cooldown - (now - startedAt));
}

// With now at or after recoverTime the result runs from 1 to the full period, never 0: on the
// exact end of a period a whole new one is returned.
int64_t heroVigorSecondsToNext(int64_t now) {
    return vigorRecoverySeconds - (now - HeroMainLogicNO->recoverTime) % vigorRecoverySeconds;
}

void HeroMainFuncRecoverTimeOverCall() {
    HeroMainLogicNO->jingli += 1;
    // Moves on by one period instead of taking the current time, so a late call does not shift the
    // later points.
    HeroMainLogicNO->recoverTime += vigorRecoverySeconds;
    HeroMainLogicNO->vigorChanged.emit();
}

void HeroMainFuncErrorCallBack(NodeId) {
    HeroNetFunc::sEnter(HeroMainFunc::createScorll);
}

void initHeroLadder() {
    HeroRewardTitleReward = QZHeroDataGetTitleReward();
    onReply(rEnter);
    // rBattle and rDelTime take no parameter, so the reply type has to be named for them.
    onReply<LadderChallengeReply>(rBattle);
    onReply<LadderClearCooldownReply>(rDelTime);
    onReply(rBatLog);
    onReply(rGetRank);
    onReply(rBattleResult);
    addBattleMode({.module = BattleModule::heroLadder,
                   .formationKind = FormationKind::heroLadder,
                   .start = startLadderBattle,
                   .back = [](bool) { HeroNetFunc::sEnter(); },
                   .result = showLadderResult});
}

int ladderVigor() {
    return HeroMainLogicNO->jingli;
}
