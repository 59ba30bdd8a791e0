#pragma once

#include <cstdint>

#include "protocol/messages/battle.h"

// The way into a battle, and the points at which a story hands it back. The server decides a battle; the client
// replays its record, and then leaves by the mode's row in battle/mode_routes.cpp.

/// Registers the battle's message handlers and animation callbacks.
void initBattle();

/// Starts a battle. `data` is a difficulty id, an activity instance or a tower floor for the modes that fight several
/// groups in a row, and the target of the one start request for the others.
void QZBatEnter(BattleModule module, int data);

/// Whether the latest battle was really won; not so after a refusal.
bool QZBatIsVictory();

/// Continues after the story before the first group.
void QZBatStartRun();
/// Continues after a wave's story.
void QZBatPreFightStoryEnd();
/// Continues after the story that follows a group's fight.
void QZBatAfterFightStoryEnd();

/// The replay's step of a frame.
void QZBatLoop(int64_t sysTick);

/// Forgets the battle. It deletes no node: the screen that opens next replaces them.
void QZBatResetAllData();

/// After a reconnect: lets a start request go out again, and drops the part of a record that had arrived.
void QZBatForgetPendingStart();

/// Takes over the speed level of the pushed player record.
void QZBatSetPlaySpeedLv(int level);
