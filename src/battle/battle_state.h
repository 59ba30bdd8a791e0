#pragma once

#include <optional>
#include <vector>

#include "base/game_state.h"
#include "host/bridge/types.h"
#include "protocol/messages/battle.h"

// Depths on the effect layer.
inline constexpr int batConst_dropZOrder = 999;
inline constexpr int batConst_batNumZOrder = 1000;
inline constexpr int batConst_beastBgZOrder = 1001;
inline constexpr int batConst_skillNameZOrder = 1002;
inline constexpr int batConst_skillNameAnimZOrder = 1003;
inline constexpr int batConst_centerPromptZOrder = 1006;
// Depths inside a card.
inline constexpr int batConst_charBloodZOrder = 130;
inline constexpr int batConst_charBuffAnimZOrder = 300;

/// The attribute kinds of an action's effects.
enum class batConst_Attrs { Boss = 300, HP, AT, PD, MD, HIT, DODGE, CRIT, DEAD, FRAG };

/// The battle as a whole, from QZBatEnter to the next.
struct BattleState {
    BattleModule globalBatModule = BattleModule::campaign;
    int globalBatEnterData = 0;
    /// The groups still to fight.
    std::vector<int> globalBatMonsterGrps;
    /// The group being fought.
    int batVar_sendTargetId = 0;
    bool batVar_fightToBoss = false;
    std::optional<bool> batVar_resultVictory;
    /// Reinforcements raise it; a new group does not.
    int batVar_totalWaveCount = 1;
    std::optional<int> batVar_reinforcementsSide;
    /// With the one being fought.
    int batVar_enemyRemainNum = 1;
    bool globalBatStartPlayAction = false;

    /// From the entry until the exit, a reset or the loss of the screen.
    bool underway = false;
    /// The battle's parts of the interface, scene and effect layers; none until the first record has come.
    NodeId root;
    NodeId sceneLayer;
    NodeId effectLayer;
};

extern GameState<BattleState> globalBat;

/// Puts the state back to its defaults, and voids every step of the battle so far.
void beginNewBattleState();

/// The same step, made to do nothing once another battle has begun or this one has been reset.
Callback forThisBattle(Callback step);

/// Runs a step of this battle after a delay in milliseconds.
void scheduleBattleStep(double delay, Callback step);
