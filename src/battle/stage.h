#pragma once

/// Binds the callback at the end of the scroll.
void bindStageCallbacks();

/// Forgets the background strip.
void QZBatSceneInit();

/// Builds the mode's background, long enough for one scroll per group.
void QZBatSceneInitCreate();

/// Scrolls on to the next group; QZBatFightReady follows.
void QZBatScenePlayMoveDown();

/// Darkens the field for so many seconds: under the cards (ctype 1), or over them on the effect layer.
void QZBatAnimTimingMaskCreate(double liveTime, int ctype = 1);
