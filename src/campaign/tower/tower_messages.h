#pragma once

// Opening the tower takes three exchanges: the sweep's state, which leads to the sweep screen when there is a sweep;
// else the tower's state; and then the holder of the next floor, which leads to the tower screen.

/// Registers the tower's message handlers and animation callbacks.
void initTower();

/// Opens or refreshes the tower.
void QZRequestPveC2S();

/// Opens the tower from one of its own screens, without the slide-in.
void reopenTower();

/// Asks for the holders of all floors; the floor reward list opens with the answer.
void QZRequestRewardsList();

/// Puts the climb back to floor 0.
void requestTowerReset();
