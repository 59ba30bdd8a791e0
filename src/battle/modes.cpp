/*
 * Keeps the list of battle modes and calls the hooks that they bring. A mode is found by its
 * module or by its formation kind, and may lack a hook. What happens then depends on the step: a
 * story is skipped and the battle goes on at once, a result or a return leads to the city, and a
 * start is only logged.
 */
#include "battle/modes.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "base/log.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/feature_ids.h"
#include "core/features.h"

namespace {

GameState<std::vector<BattleMode>> modes;

/// The battle screen has no way out of its own, so a battle that no mode takes back returns to the city. Every
/// module and formation kind that the game opens has its mode, so this is a fault of the game's own.
void leaveToCity(std::string_view what, int number) {
    logError("No battle mode takes back {} {}", what, number);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

const BattleMode* currentMode() {
    return battleModeOf(globalBat->globalBatModule);
}

void showOutcome(BattleModule module, bool won) {
    if (const BattleMode* mode = battleModeOf(module); mode && mode->result)
        mode->result(won);
    else
        leaveToCity("module", static_cast<int>(module));
}

} // namespace

void addBattleMode(BattleMode mode) {
    // Removing first lets a second mode of the same module replace the old one. Entries may move
    // in memory here, so a pointer from battleModeOf must not be kept across this call.
    std::erase_if(*modes, [&](const BattleMode& old) { return old.module == mode.module; });
    modes->push_back(std::move(mode));
}

const BattleMode* battleModeOf(BattleModule module) {
    const auto found = std::ranges::find(*modes, module, &BattleMode::module);
    return found == modes->end() ? nullptr : &*found;
}

const BattleMode* battleModeOfFormation(int formationKind) {
    // Comparing as an optional keeps a mode whose formationKind is empty from matching a number.
    // Only the module is kept unique, so of two modes with one kind the one nearer the front of
    // the list wins.
    const auto found = std::ranges::find(*modes, std::optional(formationKind), &BattleMode::formationKind);
    return found == modes->end() ? nullptr : &*found;
}

void startModeBattle(int formationKind, bool skip) {
    if (const BattleMode* mode = battleModeOfFormation(formationKind); mode && mode->start)
        mode->start(skip);
    else
        logError("No battle mode starts formation kind {}", formationKind);
}

void returnToMode(int formationKind, bool hasHelper) {
    if (const BattleMode* mode = battleModeOfFormation(formationKind); mode && mode->back)
        mode->back(hasHelper);
    else
        leaveToCity("formation kind", formationKind);
}

// Modules other than these three are only logged, whereas leaveToMode hands on whichever module is
// current.
void QZDrawBattleResultUI(bool won, BattleModule module) {
    logDebug("Result of module {}: {}", static_cast<int>(module), won);
    using enum BattleModule;
    if (module == arena || module == heroLadder || module == invasion)
        showOutcome(module, won);
}

int QZBatGetEnterData() {
    return globalBat->globalBatEnterData;
}

// With a hook set, nothing here calls QZBatStartRun, so the mode has to see to it when its story
// ends. The other two stories work the same way, each with its own next step.
void tellStoryBeforeBattle() {
    if (const BattleMode* mode = currentMode(); mode && mode->storyBeforeBattle)
        mode->storyBeforeBattle(globalBat->globalBatEnterData);
    else
        QZBatStartRun();
}

void tellStoryOfWave() {
    if (const BattleMode* mode = currentMode(); mode && mode->storyOfWave)
        mode->storyOfWave(globalBat->batVar_sendTargetId, globalBat->batVar_totalWaveCount);
    else
        QZBatPreFightStoryEnd();
}

void tellStoryAfterGroup() {
    if (const BattleMode* mode = currentMode(); mode && mode->storyAfterGroup)
        mode->storyAfterGroup(globalBat->batVar_sendTargetId);
    else
        QZBatAfterFightStoryEnd();
}

void leaveToMode() {
    showOutcome(globalBat->globalBatModule, QZBatIsVictory());
}
