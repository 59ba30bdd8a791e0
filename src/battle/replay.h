#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/game_state.h"
#include "battle/characters.h"
#include "protocol/messages/battle.h"

// The replay takes the record one run at a time: the messages that share an action id. Each becomes timed actions,
// whose ticks are milliseconds as if the speed multiple were 1; the queue stretches them about the run's begin tick.

/// One frame's allowance between steps.
inline constexpr double batConst_nextFrameTime = 34;

/// The kinds of timed action, by their numbers in the record of each.
enum class BatActType {
    enum_skillNameAct = 0,
    enum_atkerRunAct = 1,
    enum_atkerCastAct = 2,
    enum_skillPreCastAct = 3,
    enum_skillCastAct = 4,
    enum_skillExtraAct = 5,
    enum_skillFlyAct = 6,
    enum_skillHitAct = 7,
    enum_deferResponseAct = 8,
    enum_atkerRunBackAct = 9,
    enum_atkerCastEndAct = 10,
    enum_deferJumpNumAct = 11,
    enum_deferBuffValueAct = 12,
    enum_deleteAtkerAct = 13,
    enum_deleteDeferAct = 14,
    enum_buffAnimAct = 15,
    enum_beastSkillAct = 16,
};

struct BatAction {
    BatActType actType;
    double startTick = 0;
    Callback play;
};

struct Replay {
    /// The waiting actions of the present run, in order of insertion.
    std::vector<BatAction> batArray_actionWaitingQueque;
    std::optional<int> batVar_lastProtAcionId;
    double batVar_curActionBeginTick = 0;
    /// Where the action's further records join it.
    std::optional<double> batVar_followSameActionTick;
    /// When the action's numbers, responses and buff movies start.
    std::optional<double> batVar_sameIdActionJumpHpTick;
    /// Where the attacker casts from.
    Point batVar_atkerCastPos;
    int batVar_playActionRound = 0;
    /// A block of reinforcements waits at the cursor.
    bool batVar_readyNextWave = false;

    /// Those whose part in the run is not over.
    std::set<BatPlace> batArray_curAttkers;
    std::multiset<BatPlace> batArray_curDefenders;

    /// Sets the run's clock for a new action.
    void beginStream();
};

extern GameState<Replay> batReplay;

/// Queues an action of the present run.
void _batInsertWaitingQueque(BatActType actType, double startTick, Callback play);

// The busy sets: the attackers of the run, and how many of its parts each defender has still to play. They are there
// to be asked; the timeline waits on none of them.
void _batAddAttackersOne(BatPlace place);
void _batDeleteAttackersOne(BatPlace place);
bool _batIsInAttackers(BatPlace place);
void _batAddDefendersOne(BatPlace place);
/// One part fewer; a defender that has none left logs a warning.
void _batDeleteDefendersOne(BatPlace place);
bool _batIsInDefenders(BatPlace place);
/// The same as _batDeleteDefendersOne, for a step that names it.
void LQZBatDeleteDefendersOne(BatPlace place);

/// Takes one cached record into the run; false when the buff banner holds an action back, so that it is offered
/// again.
bool mBatCreatePlayingMemberByProt(const BattleActionReply& record);
bool mBatCreatePlayingMemberByProt(const BattleBuffReply& record);
/// Hands a buff message's fields to mBatInsertNewBuff.
bool _batCreateBuffOneByProt(const BattleBuffReply& record);
/// Queues the change of a buff's movie at the action's number tick, and changes the cooldown at once. A buff is never
/// held back.
bool mBatInsertNewBuff(int round, BatPlace defender, int actionId, int buffId, int actionType);

/// Empties the queue and forgets the run.
void QZBatActionPlayerInit();
/// Starts playing, or resumes after a change of wave.
void QZBatActionPlayerStart();
/// Takes the next run when the queue is empty, plays what is due, and ends the fight or the wave.
void QZBatActionPlayerLoop(int64_t tick);

/// Lets a card glow when its skill comes next round; a card that glows already keeps its glow.
void QZBatNextRoundSkillPromptCreate(BatPlace place);
/// Takes that glow away.
void QZBatNextRoundSkillPromptDelete(const BatChar& character);
