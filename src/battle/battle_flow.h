#pragma once

#include "battle/battle.h"

// The steps of a battle's course that its other parts reach.

/// Builds the screen for the record that has just arrived, and begins the entrance.
void QZBatStartCreate();

/// The background has scrolled to the enemy.
void QZBatFightReady();

/// Brings in a side's new cards; then come the wave's story, the story entrances and the replay.
void QZBatWaveEnter(int side);

/// The record has been played: tells the group's story, if any.
void QZBatActionFightOver();

/// Leaves by the mode's exit. The battle screen stays until the exit's screen replaces it.
void QZBatExit();
