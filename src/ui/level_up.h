#pragma once

#include "host/bridge/types.h"

/// Plays the full-screen level-up effect. `onEnd` runs once when the effect is gone, however it went. The tutorial
/// overlay is paused, and stays so until the caller resumes it. Returns the effect's scene.
NodeId QZLevelupEffectCreate(Callback onEnd = {});

/// Adds two fans of light, one after the other, to such a scene. The effect itself plays without them.
void QZLevelupEffectFanShow1(NodeId scene);

/// Binds the names that the effect's sequences call.
void bindLevelUpCallbacks();
