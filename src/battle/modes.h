#pragma once

// Where the battle hands over to its mode, through the modes that the features add.

/// The stories of the mode; each goes straight on when the mode has none.
void tellStoryBeforeBattle();
void tellStoryOfWave();
void tellStoryAfterGroup();

/// Hands the outcome to the mode that asked for the battle.
void leaveToMode();
