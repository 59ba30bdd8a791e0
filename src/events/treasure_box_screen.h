#pragma once

// The screen of the treasure box: tab 1 opens boxes and shows the pot, tab 2 lists the prizes.

/// Builds the screen, after the query's reply.
void QZTreasureCreateScene();

// What the replies and pushes redraw. Each does nothing while the open tab is not on screen.
void QZtreasureFreetimesLook();
void QZtreasureCurrentrichLook();
void QZtreasureToprewardLook();
void QZtreasureRewardLook();
void QZtreasureChangeLook();

/// The jackpot's banner over everything, counting up to the amount won, until a tap.
void QZtreasureboxToprewardmove(int amount);

/// Binds the steps that the box's sequences call back.
void bindTreasureBoxCallbacks();
