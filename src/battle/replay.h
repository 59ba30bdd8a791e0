#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/game_state.h"
#include "battle/characters.h"

// The replay takes the record one run at a time: the messages that share an action id. Each becomes timed actions,
// whose ticks are milliseconds as if the speed multiple were 1; the queue stretches them about the run's begin tick.

/// One frame's allowance between steps.
inline constexpr double batConst_nextFrameTime = 34;

enum class BatActType {
    skillName,
    atkerRun,
    atkerCast,
    skillPreCast,
    skillCast,
    skillExtra,
    skillFly,
    skillHit,
    deferResponse,
    atkerRunBack,
    atkerCastEnd,
    deferJumpNum,
    deferBuffValue,
    deleteAtker,
    deleteDefer,
    buffAnim,
    beastSkill,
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
