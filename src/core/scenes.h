#pragma once

#include "core/scene_types.h"
#include "host/bridge/types.h"

struct SceneOptions {
    /// Clears the previous screen and makes sure of the city hub. False opens over the previous screen.
    bool bReset = true;
    /// Shows or hides the two menu bars; only with `bReset`.
    bool isShowMenu = true;
};

/// The empty root of a new screen, in the interface layer; no node when that type is already the current one.
NodeId QZCreateSceneNodeWithType(QZSceneType nType, SceneOptions options = {});

QZSceneType QZGameGetNowSceneType();

/// The type that was current before the latest root was made.
QZSceneType QZGameGetPreSceneType();

/// Forgets the current type, so that the next request for a root is not refused.
void QZGameSetNowSceneType();

/// Whether a hub-like screen is shown with no pop-up or message box over it.
bool QZSceneIsClear();

/// Whether the battle, or the campaign result that opens over it, is shown.
bool QZGameSceneIsBattle();

/// Empties the scene, effect, interface, menu, message-box, pop-up, background and bar-box layers.
void QZResetAllLayer();
