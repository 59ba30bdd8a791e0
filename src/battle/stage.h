#pragma once

/// Binds the callback at the end of the scroll.
void bindStageCallbacks();

/// Forgets the background strip.
void QZBatSceneInit();

/// Builds the mode's background, long enough for one scroll per group.
void QZBatSceneInitCreate();

/// Scrolls on to the next group; QZBatFightReady follows.
void QZBatScenePlayMoveDown();

/// Darkens the background behind the cards for so many seconds.
void QZBatAnimTimingMaskCreate(double liveTime);
