#pragma once

#include "host/bridge/types.h"

/// Plays the full-screen level-up effect. `onEnd` runs once when the effect is gone, however it went. The tutorial
/// overlay is paused, and stays so until the caller resumes it.
void QZLevelupEffectCreate(Callback onEnd = {});

/// Binds the names that the effect's sequences call.
void bindLevelUpCallbacks();
