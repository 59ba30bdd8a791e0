#pragma once

#include "battle/battle.h"

/// The speed level, from 1.
int batVar_playSpeedLv();
/// The round on the label.
int batVar_currentRound();

/// Forgets the display, and takes the speed from the player record.
void QZBatUIInit();
/// Builds the drop counters, the round label and the speed button.
void QZBatUICreate();

/// Adds a drop to the counter of its kind.
void QZBatUIAddDropCount(int dtype, int count);

/// Raises the round label; it never falls.
void QZBatUIRoundRefresh(int round);
/// Puts the round label back to the first round.
void QZBatUIRoundReset();
