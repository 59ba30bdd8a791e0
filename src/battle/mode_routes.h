#pragma once

// Every call that the battle makes into the modes.

/// The campaign's stories. They end in QZBatStartRun, QZBatPreFightStoryEnd and QZBatAfterFightStoryEnd, in turn.
void tellStoryBeforeBattle();
void tellStoryOfWave();
void tellStoryAfterGroup();

/// Hands the outcome to the mode that asked for the battle.
void leaveToMode();

/// Asks for the campaign's result without the closing story.
void QZBatFbGoToInstanceReward();
