/*
 * Builds the battle's background from a top picture with further pieces hung below it, scrolls it
 * on between groups of enemies, and lays masks on the field for a set time. Only the top picture
 * is moved, as the pieces are its children and go with it. QZBatSceneInitCreate fills the shared
 * `stage`, so it must run before the first scroll. The scroll's end comes back through a callback
 * found by name, which bindStageCallbacks must have bound by then.
 */
#include "battle/stage.h"

#include "battle/battle_flow.h"
#include "battle/battle_state.h"
#include "battle/hud.h"
#include "battle/lookups.h"
#include "core/metrics.h"
#include "data/tables/resconf/battle.h"
#include "host/bridge/actions.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/loading.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/pictures.h"
#include "ui/sequence.h"

namespace {

constexpr double batConst_leastSurplusLength = 500;
constexpr double scrollSeconds = 1.1;
constexpr double afterScrollMs = 100;
constexpr int maskOpacity = 180;
constexpr int arenaScene = 7;
constexpr int activityScene = 3;

struct Stage {
    NodeId batVar_sceneId;
    /// The pictures of the strips, from the top.
    std::vector<std::string> strips;
};

GameState<Stage> stage;

int sceneIdOfMode() {
    switch (globalBat->globalBatModule) {
    case BattleModule::campaign:
        return QZBatDataGetSceneIdOnFb(globalBat->globalBatEnterData);
    case BattleModule::arena:
        return arenaScene;
    case BattleModule::activity:
        return activityScene;
    default:
        return SceneLook::fallbackId;
    }
}

void LQZBatSceneMoveDownCallBack(NodeId) {
    scheduleBattleStep(afterScrollMs * batVar_playSpeedMultiple(), QZBatFightReady);
}

} // namespace

void bindStageCallbacks() {
    bindAnimationCallback("LQZBatSceneMoveDownCallBack", LQZBatSceneMoveDownCallBack);
}

void QZBatSceneInit() {
    stage.clear();
}

void QZBatSceneInitCreate() {
    QZBatSceneInit();
    const SceneLook& look = QZBatDataGetSceneConf(sceneIdOfMode());
    // The height in view plus 500 for each of batVar_enemyRemainNum: three of them add 1500.
    const double length = designSize.height + 2 * QZGetOriginLayerPointY() +
                          globalBat->batVar_enemyRemainNum * batConst_leastSurplusLength;
    stage->strips = {"res/scene/" + look.top};
    const NodeId top = _uiCreatePicture(globalBat->sceneLayer, stage->strips.front(),
                                        {.at = {0, length - QZGetOriginLayerPointY()}, .anchor = Anchor::topLeft});
    stage->batVar_sceneId = top;
    double below = 0;
    // Takes the loop pictures in turn, starting over after the last, until the strip is long
    // enough. With no loop pictures the top one stands alone.
    for (size_t taken = 0; !look.loop.empty() && CQZSpriteHeight(top) + below < length; ++taken) {
        stage->strips.push_back("res/scene/" + look.loop[taken % look.loop.size()]);
        const NodeId piece =
            _uiCreatePicture(top, stage->strips.back(), {.at = {0, -below}, .anchor = Anchor::topLeft});
        // A piece without height would leave `below` unchanged, and the loop would never end.
        if (CQZSpriteHeight(piece) <= 0)
            break;
        below += CQZSpriteHeight(piece);
    }
}

void QZBatScenePlayMoveDown() {
    // A strip that lay out of sight since the battle opened may have left the pictures' memory.
    CQZPreparePicturesAhead(stage->strips);
    Sequence scroll = conf_animation("batSceneMoveDown");
    // The same 500 that the strip's length allows for each group; a longer step would run past its
    // end.
    scroll.step(1).action.offset = -batConst_leastSurplusLength;
    scroll.step(1).action.duration = scrollSeconds * batVar_playSpeedMultiple();
    QZSpriteAnimation(stage->batVar_sceneId, scroll);
}

void QZBatAnimTimingMaskCreate(double liveTime, int ctype) {
    const NodeId layer = ctype == 1 ? globalBat->sceneLayer : globalBat->effectLayer;
    const NodeId mask = CQZCreateSceneMask(layer, 0, maskOpacity);
    Sequence removal = conf_animation("timingDelete");
    // The delay before the deletion is the mask's life, in seconds. Any ctype but 1 goes to the
    // effect layer.
    removal.step(1).start_time = liveTime;
    QZSpriteAnimation(mask, removal);
}
