#include "battle/modes.h"

#include <algorithm>
#include <vector>

#include "base/game_state.h"
#include "base/log.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/not_built_yet.h"

namespace {

GameState<std::vector<BattleMode>> modes;

/// The feature that fights each module, for a mode that is not there.
std::string_view featureOf(BattleModule module) {
    using enum BattleModule;
    switch (module) {
    case campaign:
    case towerFloor:
    case towerOccupation:
        return "campaign";
    case pet:
        return "equipment";
    case arena:
    case heroLadder:
        return "arena";
    case invasion:
        return "invasion";
    case activity:
        return "activities";
    case guildRaid:
        return "guild";
    case secretArea:
        return "dungeon";
    case festivalBoss:
        return "events";
    }
    return "battle";
}

/// What the formation kinds stand for, for a kind whose mode is not there.
std::string_view featureOfFormation(int formationKind) {
    switch (formationKind) {
    case FormationKind::invasion:
        return "invasion";
    case FormationKind::activity:
        return "activities";
    case FormationKind::arena:
    case FormationKind::heroLadder:
        return "arena";
    default:
        return "campaign";
    }
}

/// The battle screen has no way out of its own, so a mode without a result screen returns to the city.
void leaveToCity(std::string_view feature) {
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
    notBuiltYet(feature);
}

const BattleMode* currentMode() {
    return battleModeOf(globalBat->globalBatModule);
}

} // namespace

void addBattleMode(BattleMode mode) {
    std::erase_if(*modes, [&](const BattleMode& old) { return old.module == mode.module; });
    modes->push_back(std::move(mode));
}

const BattleMode* battleModeOf(BattleModule module) {
    const auto found = std::ranges::find(*modes, module, &BattleMode::module);
    return found == modes->end() ? nullptr : &*found;
}

const BattleMode* battleModeOfFormation(int formationKind) {
    const auto found = std::ranges::find(*modes, std::optional(formationKind), &BattleMode::formationKind);
    return found == modes->end() ? nullptr : &*found;
}

void startModeBattle(int formationKind, bool skip) {
    if (const BattleMode* mode = battleModeOfFormation(formationKind); mode && mode->start)
        mode->start(skip);
    else
        notBuiltYet(featureOfFormation(formationKind));
}

void returnToMode(int formationKind, bool hasHelper) {
    if (const BattleMode* mode = battleModeOfFormation(formationKind); mode && mode->back)
        mode->back(hasHelper);
    else
        leaveToCity(featureOfFormation(formationKind));
}

void QZDrawBattleResultUI(bool won, BattleModule module) {
    logDebug("Result of module {}: {}", static_cast<int>(module), won);
    if (const BattleMode* mode = battleModeOf(module); mode && mode->result)
        mode->result(won);
    else
        leaveToCity(featureOf(module));
}

int QZBatGetEnterData() {
    return globalBat->globalBatEnterData;
}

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
    QZDrawBattleResultUI(QZBatIsVictory(), globalBat->globalBatModule);
}
