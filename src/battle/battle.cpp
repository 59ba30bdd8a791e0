/*
 * Leads a battle from its entry to its exit. QZBatEnter resets the state, finds the monster groups
 * or takes the single target, and sends the start request; QZBatStartCreate then sets up the field
 * for the record, and the march, the prompt, the wave's entrance, the stories and the replay
 * follow, each step calling the next. At the end QZBatActionPlayerOver asks for another group or
 * leaves. The underway flag guards the chain, so that a step arriving after the exit does nothing.
 */
#include "battle/battle.h"

#include "base/log.h"
#include "battle/banners.h"
#include "battle/battle_flow.h"
#include "battle/battle_state.h"
#include "battle/characters.h"
#include "battle/entrances.h"
#include "battle/hud.h"
#include "battle/lookups.h"
#include "battle/modes.h"
#include "battle/numbers.h"
#include "battle/opening_buffs.h"
#include "battle/pictures_ahead.h"
#include "battle/record.h"
#include "battle/replay.h"
#include "battle/stage.h"
#include "core/scenes.h"
#include "host/bridge/nodes.h"
#include "host/bridge/sound.h"
#include "model/tutorial/guide.h"
#include "ui/pictures.h"

#include <utility>

GameState<BattleSlots> battleSlots;

namespace {

constexpr double enemyEntranceDelayMs = 300;

/// Empties what the replay keeps of one record.
void initReplayParts() {
    QZBatActionPlayerInit();
    QZBatAnimInit();
    QZBatCacheInit();
    QZBatNumInit();
    QZBatCharInit();
}

/// Gets ready for one group's record.
void QZBatInit() {
    // These fields belong to one group. The module, the enter data, the groups left and the
    // screen's nodes are kept, because the next group of the same battle goes on with them.
    globalBat->globalBatStartPlayAction = false;
    globalBat->batVar_resultVictory.reset();
    globalBat->batVar_reinforcementsSide.reset();
    QZBatFormationInit();
    initReplayParts();
}

// The new state also voids the delayed steps of the former battle. Clearing the characters drops
// their records but deletes no card.
void forgetBattle() {
    beginNewBattleState();
    QZBatCharClearAll();
}

/// Asks for the next monster group, or leaves when there is none.
void gotoNextGroup() {
    std::vector<int>& groups = globalBat->globalBatMonsterGrps;
    if (groups.empty()) {
        QZBatExit();
        return;
    }
    // The reference to the groups is used again below, so nothing called from here may clear
    // globalBat.
    QZBatInit();
    const int group = groups.front();
    // Counted before the group is taken out, so that it includes the one about to be fought. With
    // two groups the first gives 2 and no boss, the second 1 and the boss.
    globalBat->batVar_enemyRemainNum = static_cast<int>(groups.size());
    groups.erase(groups.begin());
    globalBat->batVar_fightToBoss = groups.empty();
    NSMsgBattleStart(globalBat->globalBatModule, group);
}

void enterGroups(std::optional<std::vector<int>> groups, std::string_view targetName) {
    // No list at all means that the target is unknown: nothing is sent and the battle does not get
    // underway. An empty list passes, and gotoNextGroup then leaves at once.
    if (!groups) {
        logWarning("QZBatEnter失败!monstergrp Find nil,{}={}", targetName, globalBat->globalBatEnterData);
        return;
    }
    // Set before gotoNextGroup, because QZBatExit does nothing for a battle that is not underway.
    globalBat->underway = true;
    globalBat->globalBatMonsterGrps = std::move(*groups);
    gotoNextGroup();
}

void createScreen() {
    for (const Layer layer : {Layer::Scene, Layer::Bg, Layer::UI, Layer::Menu, Layer::Popup})
        CQZResetLayer(layer);
    if (QZGameGetNowSceneType() == QZSceneType::battle)
        QZGameSetNowSceneType();
    BattleState& battle = *globalBat;
    battle.root = QZCreateSceneNodeWithType(QZSceneType::battle, {.bReset = false});
    battle.sceneLayer = _uiCreateNode(CQZLayerNode(Layer::Scene));
    battle.effectLayer = _uiCreateNode(CQZLayerNode(Layer::Effect));
    // Whichever screen comes next takes the field and the replay with the root.
    CQZsetNodeDestructor(battle.root, [scene = battle.sceneLayer, effects = battle.effectLayer,
                                       stop = forThisBattle([] { globalBat->underway = false; })] {
        // The wrapper keeps the loss of an old root from ending a battle entered since. The two
        // nodes are captured by value because globalBat may hold another battle's nodes by then.
        stop();
        CQZSpriteDelete(scene);
        CQZSpriteDelete(effects);
    });
    QZBatSceneInitCreate();
    QZBatUICreate();
    CQZplayBgSound(battle.globalBatModule == BattleModule::arena ? "audio/music/batArena.mp3"
                                                                 : "audio/music/batFb.mp3");
}

/// The first group of a battle may have a story before it; every other goes straight to the entrance.
void QZBatStartRunCheck(bool firstEnter) {
    if (firstEnter)
        tellStoryBeforeBattle();
    else
        QZBatStartRun();
}

/// Waits while a tutorial picture is on screen.
void QZBatStartRunCheckGuide(bool firstEnter) {
    // The callback repeats the whole check, so a second picture that follows the first is waited
    // for as well.
    if (!QZGuideGetPicShowStatus(forThisBattle([firstEnter] { QZBatStartRunCheckGuide(firstEnter); })))
        QZBatStartRunCheck(firstEnter);
}

void QZBatFightReadyGoOn() {
    // The enemies are created hidden; the wave's entrance on the next line brings them into view.
    QZBatCreateEnemyChars(true);
    QZBatWaveEnter(BattleCode::enemySide);
}

void onWaveEntered() {
    tellStoryOfWave();
}

void QZBatActionPlayerOver() {
    // A battle without any result counts as not won and leaves here too, even if groups are still
    // waiting.
    if (!QZBatIsVictory())
        return QZBatExit();
    using enum BattleModule;
    switch (globalBat->globalBatModule) {
    case campaign:
        return QZBatFbGotoNext();
    case activity:
        return QZBatActivityGoToNext();
    case towerFloor:
        return QZBatTowerGotoNext();
    default:
        return QZBatExit();
    }
}

} // namespace

void initBattle() {
    registerBattleHandlers();
    bindStageCallbacks();
    bindNumberCallbacks();
    bindEntranceCallbacks();
    bindOpeningBuffCallbacks();
    bindBannerCallbacks();
}

void QZBatEnter(BattleModule module, int data) {
    logDebug("QZBatEnter {} {}", static_cast<int>(module), data);
    // The init of a second start would empty the record that is coming and change the mode that it goes to: the
    // sender refuses it before anything is touched.
    if (!batRecord->batVar_canSendBattleStartProt)
        return NSMsgBattleStart(module, data);
    forgetBattle();
    QZBatInit();
    // Written after the resets, since forgetBattle puts both fields back to their defaults.
    globalBat->globalBatModule = module;
    globalBat->globalBatEnterData = data;
    using enum BattleModule;
    switch (module) {
    case campaign:
        return enterGroups(QZBatDataGetMonsterGrpOnFb(data), "fbId");
    case activity:
        return enterGroups(QZBatDataGetMonsterGrpOnActivity(data), "actId");
    case towerFloor:
        return enterGroups(QZBatDataGetMonsterGrpOnMaze(data), "mazeId");
    case arena:
    case invasion:
    case pet:
    case heroLadder:
    case towerOccupation:
    case guildRaid:
    case secretArea:
    case festivalBoss:
        // These modes have no list of groups and pass enterGroups by, so the flag is set here.
        globalBat->underway = true;
        return NSMsgBattleStart(module, data);
    }
}

bool QZBatIsVictory() {
    return globalBat->batVar_resultVictory.value_or(false);
}

std::optional<bool> QZBatGetResultVictory() {
    return globalBat->batVar_resultVictory;
}

void QZBatStartCreate() {
    if (!globalBat->underway)
        return;
    // The root is missing until the first record of a battle has come. Later groups find it, keep
    // the screen and the music, and skip the story before the battle.
    const bool firstEnter = !globalBat->root;
    if (firstEnter)
        createScreen();
    // The cards are reached through their records, so they must go before QZBatCharClearAll drops
    // those.
    QZBatDeleteSideChars(BattleCode::ownSide);
    QZBatDeleteSideChars(BattleCode::enemySide);
    QZBatCharClearAll();
    QZBatPreparePictures();
    QZBatCreateCharCache();
    // The own side is drawn in view, ready to march. The enemies are not drawn until
    // QZBatFightReadyGoOn.
    QZBatCreateOurChars(false);
    QZBatStartRunCheckGuide(firstEnter);
}

void QZBatStartRun() {
    if (!globalBat->underway)
        return;
    // The march, the prompt and the scroll start together; the end of the scroll carries the
    // battle on to QZBatFightReady.
    QZBatUIRoundReset();
    QZBatOurCharGoFoward();
    QZBatAnimRoadPromptCreate();
    QZBatScenePlayMoveDown();
}

void QZBatFightReady() {
    QZBatAnimPreWarPromptCreate();
    scheduleBattleStep(enemyEntranceDelayMs, QZBatFightReadyGoOn);
}

void QZBatWaveEnter(int side) {
    // When QZBatCharFadeIn answers false, the wave's story is passed over and the chain goes on
    // directly.
    if (globalBat->underway && !QZBatCharFadeIn(side, onWaveEntered))
        QZBatPreFightStoryEnd();
}

void QZBatPreFightStoryEnd() {
    if (!globalBat->underway)
        return;
    if (QZBatCharCreateStoryCharCache())
        QZBatCharStoryCharEnter();
    else
        QZBatActionPlayerStart();
}

void QZBatActionFightOver() {
    if (globalBat->underway)
        tellStoryAfterGroup();
    else
        QZBatAfterFightStoryEnd();
}

void QZBatAfterFightStoryEnd() {
    if (globalBat->underway)
        QZBatActionPlayerOver();
}

void QZBatExit() {
    // The flag is cleared before leaving, so a second call, or one made on the way out, does not
    // leave twice.
    if (std::exchange(globalBat->underway, false))
        leaveToMode();
}

void QZBatFbGotoNext() {
    gotoNextGroup();
}

void QZBatActivityGoToNext() {
    gotoNextGroup();
}

void QZBatTowerGotoNext() {
    gotoNextGroup();
}

void QZBatLoop(int64_t sysTick) {
    if (globalBat->underway)
        QZBatActionPlayerLoop(sysTick);
}

void QZBatResetAllData() {
    // The grid stays as the last battle's init left it.
    forgetBattle();
    initReplayParts();
    batRecord.clear();
    QZBatSceneInit();
    QZBatUIInit();
}
