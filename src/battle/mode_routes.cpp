/*
 * Takes the battle to its stories and, at the end, to the result of the mode it was fought for.
 * The story calls pass on ids held in globalBat, and leaveToMode chooses by
 * globalBat->globalBatModule. Modules without a result screen go through leaveWithoutResult to the
 * menu.
 */
#include "battle/mode_routes.h"

#include "base/log.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/result_frames.h"
#include "campaign/campaign_messages.h"
#include "campaign/story.h"
#include "campaign/tower/tower_battles.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/not_built_yet.h"
#include "equipment/pets/battle_result.h"

namespace {

/// The battle screen has no way out of its own, so a mode without a result screen returns to the city.
void leaveWithoutResult(std::string_view feature) {
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
    notBuiltYet(feature);
}

} // namespace

// No callback is passed here, unlike in tellStoryOfWave, so the story itself has to lead on to
// QZBatStartRun.
void tellStoryBeforeBattle() {
    QZEnterStory(globalBat->globalBatEnterData, StoryPlace::beforeBattle);
}

void tellStoryOfWave() {
    QZMonsterNumberEnterStory(globalBat->batVar_sendTargetId, globalBat->batVar_totalWaveCount, QZBatPreFightStoryEnd);
}

void tellStoryAfterGroup() {
    QZMonsterEnterStory(globalBat->batVar_sendTargetId, GroupStoryPlace::afterFight);
}

void leaveToMode() {
    const BattleModule module = globalBat->globalBatModule;
    using enum BattleModule;
    // There is no default case: a module that is not listed would pass through and nothing would
    // open.
    switch (module) {
    case campaign:
        // The outcome goes along as the last argument, so this call is made after a defeat too.
        return QZEnterStory(globalBat->globalBatEnterData, StoryPlace::afterVictory, QZBatIsVictory());
    case towerFloor:
    case towerOccupation:
        return QZShowPveRewards();
    case pet:
        return PetBattleResultFunc::enter();
    case arena:
    case invasion:
    case heroLadder:
        return QZDrawBattleResultUI(QZBatIsVictory(), module);
    case activity:
        // activity_func::show_result()
        return leaveWithoutResult("activities");
    case guildRaid:
        // ywResult_func::create(QZBatIsVictory())
        return leaveWithoutResult("guild");
    case secretArea:
        // QZBeastBattleResultScene()
        return leaveWithoutResult("dungeon");
    case festivalBoss:
        // QZMdayRewardShow(QZBatIsVictory())
        return leaveWithoutResult("events");
    }
}

// The arena and heroLadder share one way out and invasion has another; for any other module the
// log line is all that happens.
void QZDrawBattleResultUI(bool won, BattleModule module) {
    logDebug("Result of module {}: {}", static_cast<int>(module), won);
    if (module == BattleModule::arena || module == BattleModule::heroLadder)
        leaveWithoutResult("arena"); // DuelResultFunc::enter1(won, module)
    else if (module == BattleModule::invasion)
        leaveWithoutResult("invasion"); // boss_battle_result_func::enter1(won)
}

void QZBatFbGoToInstanceReward() {
    logDebug("QZBatFbGoToInstanceReward");
    InstanceReward();
}
