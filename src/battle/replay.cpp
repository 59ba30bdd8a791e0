/*
 * Plays the cached battle record as timed callbacks. With the queue empty, QZBatActionPlayerLoop
 * turns the next run of entries into queued actions; it then calls those that are due, and once
 * the queue has drained it may end the wave or the fight. The cursor lives in batRecord, the queue
 * and the run's clock in batReplay. Nothing plays until QZBatActionPlayerStart raises the play
 * flag, which endWave lowers again.
 */
#include "battle/replay.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "battle/banners.h"
#include "battle/battle_flow.h"
#include "battle/battle_state.h"
#include "battle/defender_actions.h"
#include "battle/entrances.h"
#include "battle/hud.h"
#include "battle/opening_buffs.h"
#include "battle/record.h"
#include "battle/timeline.h"
#include "host/bridge/clock.h"
#include "host/bridge/nodes.h"

using namespace BattleCode;

GameState<Replay> batReplay;

namespace {

constexpr double ghostFadeDelayMs = 200;
constexpr double afterGhostsMs = 600;
constexpr double reinforcementsDelayMs = 300;

/// Queues the run at the cursor, as far as the buff banner lets it.
void mBatCreateActionLoop() {
    std::optional<int> runId;
    // The first entry met sets the run's id; a null one, of another kind or past the end, never
    // matches.
    const auto isOfRun = [&](const auto* entry) {
        if (entry && !runId)
            runId = entry->actionId;
        return entry && entry->actionId == runId;
    };
    for (BattleRecord& record = *batRecord;; ++record.batVar_throwProtCacheIndex) {
        const auto* action = record.next<BattleActionReply>();
        const auto* buff = record.next<BattleBuffReply>();
        if (record.next<BattleFighterReply>()) {
            batReplay->batVar_readyNextWave = true;
            return;
        }
        // With ids 7, 7, 8 two entries are taken and the cursor stops at the 8. An action that is
        // turned down also stays at the cursor, because the return skips the increment.
        if (isOfRun(buff))
            mBatCreatePlayingMemberByProt(*buff);
        else if (!isOfRun(action) || !mBatCreatePlayingMemberByProt(*action))
            return;
    }
}

void mBatPlayActionLoop(int64_t tick) {
    Replay& replay = *batReplay;
    const double begin = replay.batVar_curActionBeginTick;
    const double multiple = batVar_playSpeedMultiple();
    auto& queue = replay.batArray_actionWaitingQueque;
    for (size_t index = 0; index < queue.size();) {
        // With begin 1000, start 1400 and a multiple of 0.5 the action is due after 1200. The
        // queue isn't sorted by time, so the scan passes over a waiting action and goes on.
        if (begin + (queue[index].startTick - begin) * multiple >= static_cast<double>(tick)) {
            ++index;
            continue;
        }
        // Moved out and erased before the call, as an action that queues others may move the
        // vector's storage. The index stays, since the next action has slid into this slot.
        const Callback play = std::move(queue[index].play);
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(index));
        QZBatUIRoundRefresh(replay.batVar_playActionRound);
        play();
    }
}

void QZBatEnterNextWave() {
    QZBatWaveEnter(globalBat->batVar_reinforcementsSide.value_or(enemySide));
}

void QZBatReadyNextWave() {
    ++globalBat->batVar_totalWaveCount;
    QZBatCharCreateReinforcements();
    QZBatAnimReinforcementsCreate();
    scheduleBattleStep(reinforcementsDelayMs, QZBatEnterNextWave);
}

/// Stops playing, fades the beaten side's ghosts and then goes on.
void endWave(int beatenSide, Callback next) {
    // With the flag down the loop returns at once, so later frames don't schedule the end again.
    // At a multiple of 0.5 the ghosts fade after 100 ms and `next` runs after 700.
    globalBat->globalBatStartPlayAction = false;
    const double pause = ghostFadeDelayMs * batVar_playSpeedMultiple();
    scheduleBattleStep(pause, [beatenSide] { QZBatCharTeamGhostDisappear(beatenSide); });
    scheduleBattleStep(pause + afterGhostsMs, std::move(next));
}

} // namespace

bool mBatCreatePlayingMemberByProt(const BattleActionReply& record) {
    return mBatInsertNewAction(record);
}

bool mBatCreatePlayingMemberByProt(const BattleBuffReply& record) {
    return _batCreateBuffOneByProt(record);
}

bool _batCreateBuffOneByProt(const BattleBuffReply& record) {
    return mBatInsertNewBuff(record.round, {record.deferSide, record.deferForm}, record.actionId, record.buffId,
                             record.ctype);
}

bool mBatInsertNewBuff(int round, BatPlace defender, int actionId, int buffId, int actionType) {
    Replay& replay = *batReplay;
    replay.batVar_playActionRound = round;
    if (actionId != replay.batVar_lastProtAcionId)
        replay.beginStream();
    const bool added = actionType == buffAdded;
    const auto now = static_cast<double>(CQZUtilGetSysTick());
    // A buff that shares its action's id waits for that action's number tick; a new id has just
    // reset the tick, so its buff starts now.
    _batCreateBuffAnimAction(defender, added, buffId, replay.batVar_sameIdActionJumpHpTick.value_or(now));
    QZBatCharAlterBuff(defender, buffId, added);
    return true;
}

void Replay::beginStream() {
    batVar_curActionBeginTick = static_cast<double>(CQZUtilGetSysTick());
    batVar_followSameActionTick.reset();
    batVar_sameIdActionJumpHpTick.reset();
}

void _batInsertWaitingQueque(BatActType actType, double startTick, Callback play) {
    batReplay->batArray_actionWaitingQueque.push_back({actType, startTick, std::move(play)});
}

void QZBatActionPlayerInit() {
    batReplay.clear();
}

void QZBatActionPlayerStart() {
    if (std::exchange(globalBat->globalBatStartPlayAction, true))
        return;
    QZBatUIRoundReset();
    for (const int side : {ownSide, enemySide}) {
        // With no reinforcements side set both sides match; otherwise only that side does, while
        // the loop below still covers both.
        if (globalBat->batVar_reinforcementsSide.value_or(side) == side)
            QZBatCreateCharTeamBloodAndName(side);
        for (const BatChar* character : mBatCharsOf(side)) {
            mBatCharRecoverStatus(character->place);
            QZBatNextRoundSkillPromptDelete(*character);
        }
    }
}

void QZBatActionPlayerLoop(int64_t tick) {
    if (!globalBat->globalBatStartPlayAction)
        return;
    const auto& queue = batReplay->batArray_actionWaitingQueque;
    if (queue.empty()) {
        // Comes before the next run is tried, because a banner left without pops would go on
        // holding actions back.
        QZBatAnimCenterBuffRemoveIfIdle();
        mBatCreateActionLoop();
    }
    mBatPlayActionLoop(tick);
    if (!queue.empty() || !globalBat->batVar_resultVictory)
        return;
    // Tested first, as a used-up record has no entry to read. The wave flag is raised only with a
    // fighter at the cursor, whose side is taken as the beaten one.
    if (batRecord->isUsedUp())
        endWave(QZBatIsVictory() ? enemySide : ownSide, QZBatActionFightOver);
    else if (std::exchange(batReplay->batVar_readyNextWave, false))
        endWave(batRecord->next<BattleFighterReply>()->side, QZBatReadyNextWave);
}

void _batAddAttackersOne(BatPlace place) {
    batReplay->batArray_curAttkers.insert(place);
}

void _batDeleteAttackersOne(BatPlace place) {
    batReplay->batArray_curAttkers.erase(place);
}

bool _batIsInAttackers(BatPlace place) {
    return batReplay->batArray_curAttkers.contains(place);
}

void _batAddDefendersOne(BatPlace place) {
    batReplay->batArray_curDefenders.insert(place);
}

void _batDeleteDefendersOne(BatPlace place) {
    // Takes out one occurrence, where erase by key would take them all: a defender added twice is
    // still in the set after one call.
    if (!batReplay->batArray_curDefenders.extract(place))
        logWarning("【Warning】_batDeleteDefener删除的防守者不存在,key={}_{}", place.side, place.form);
}

bool _batIsInDefenders(BatPlace place) {
    return batReplay->batArray_curDefenders.contains(place);
}

void LQZBatDeleteDefendersOne(BatPlace place) {
    _batDeleteDefendersOne(place);
}

void QZBatNextRoundSkillPromptDelete(const BatChar& character) {
    CQZSpriteDelete(character.skillPromptId);
}

void QZBatNextRoundSkillPromptCreate(BatPlace place) {
    BatChar* character = mBatCharGetDrawn(place);
    if (!character || CQZSpriteExists(character->skillPromptId))
        return;
    // A first round of 2 with a cooldown of 3 prompts during rounds 1, 4 and 7. A first round of
    // -1 gives no prompt, and the max keeps a cooldown of 0 from dividing by zero.
    const int64_t sinceFirst = int64_t{batVar_currentRound()} + 1 - character->skillFirstRound;
    if (character->skillFirstRound > -1 && sinceFirst >= 0 && sinceFirst % std::max(1, character->skillCDRound) == 0)
        character->skillPromptId = QZBatAnimCharPreSkillCreate(character->objectId);
}
