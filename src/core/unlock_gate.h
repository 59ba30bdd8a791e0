#pragma once

#include <string>

#include "core/feature_ids.h"
#include "host/bridge/types.h"

/// Registers the gate's message handlers.
void initUnlockGate();

/// Whether a feature may be used now: the server has opened it, or it needs no unlocking.
bool QZGetFunctionOpenState(int id);

/// The player level that a locked feature's tip names; 0 when it needs no unlocking, 999 when no level opens it.
int QZGetFunctionOpenLevel(int id);

/// The tip of a locked button or of a VIP ability; "" when there is none.
std::string QZGetFunctionOpenTips(int id);

/// The name of a VIP ability; "" for any other feature.
std::string QZGetFunctionOpenVipName(int id);

/// Has `cfun` called with the id when the feature opens during play. It is kept once per feature.
void QZRegHandlerOpenFunction(int id, void (*cfun)(int id));

/// Whether the city draws the feature's building as open: it is unlocked, and its opening has been shown.
bool QZGetFunctionBuildingState(int id);

/// Whether a building's opening effect waits in the pop-up queue.
bool QZGetBuildingDequeState();

/// The city calls this when a building's opening animation has finished.
void QZBuildingEffectShowOver(int id);

/// Whether something waits to be shown that should end a run of repeated battles.
bool QZIsBreakBattleResiltScene();

/// Asks for the open features and the menu switches.
void QZGetLoginOpenfunction();

/// Forgets what is open, ahead of a reconnect.
void QZFunctionOpenInit();

/// Called by screens once they have made their root; it has nothing to do.
void QZAdjustPostionScene(NodeId scene);
