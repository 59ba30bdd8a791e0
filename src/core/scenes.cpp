/*
 * Keeps the current and the previous screen type and makes the root node that a new screen builds
 * on. Making a root moves the types on first, then calls the hub's hooks, clears the old interface
 * if asked, and adds the new node last. The queries read the same record, so during the hooks they
 * already describe the coming screen.
 */
#include "core/scenes.h"

#include <utility>

#include "base/game_state.h"
#include "base/log.h"
#include "core/hooks.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"

namespace {

struct SceneTypes {
    QZSceneType now = QZSceneType::none;
    QZSceneType previous = QZSceneType::none;
    /// The root of the latest screen.
    NodeId root;
};

GameState<SceneTypes> types;

bool isHubLike(QZSceneType type) {
    using enum QZSceneType;
    return type == menuScene || type == instance || type == duelScene || type == bossBattleResilt || type == heroMain ||
           type == activity;
}

} // namespace

NodeId QZCreateSceneNodeWithType(QZSceneType nType, SceneOptions options) {
    // A repeated type gives an empty node id, which the caller must expect; `none` is exempt and
    // can be opened again and again.
    if (nType != QZSceneType::none && nType == types->now) {
        logDebug("当前界面错误 {}", static_cast<int>(nType));
        return {};
    }
    // The type changes first: the hub and its badges decide by the screen that is coming.
    types->previous = std::exchange(types->now, nType);
    logDebug("screen {}", static_cast<int>(nType));
    coreHooks->QZNoticeIsHouseShow();
    if (nType == QZSceneType::battle)
        coreHooks->QZDelNoticeShow();
    if (options.bReset) {
        // The layer is emptied before the new root joins it, or the reset would take that root
        // away too.
        CQZResetUILayer();
        coreHooks->QZEnterMainScene();
        coreHooks->setMenuBottomBarVisAble(options.isShowMenu);
        coreHooks->setMenuTopBarVisAble(options.isShowMenu);
    }
    types->root = CQZSpriteNew();
    CQZAddSpriteToUILayer(types->root);
    return types->root;
}

QZSceneType QZGameGetNowSceneType() {
    return types->now;
}

QZSceneType QZGameGetPreSceneType() {
    return types->previous;
}

void QZGameSetNowSceneType() {
    // `previous` stays as it is until the next root, which then records `none` there.
    types->now = QZSceneType::none;
}

bool QZSceneIsClear() {
    return isHubLike(types->now) && CQZGetPopLayerChildCount() + CQZGetMsgBoxLayerChildCount() == 0;
}

bool QZGameSceneIsBattle() {
    return types->now == QZSceneType::battle || types->now == QZSceneType::instance_reward;
}

void QZResetAllLayer() {
    using enum Layer;
    for (const Layer layer : {Scene, Effect, UI, Menu, MsgBox, Popup, Bg, BarBox})
        CQZResetLayer(layer);
}
