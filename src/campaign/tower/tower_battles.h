#pragma once

// A tower battle, from the formation screen to the shared result screen. It is always about the next floor.

/// Registers the handlers of both kinds of battle.
void initTowerBattles();

/// Open the formation screen for the floor's monsters, and for its holder.
void QZEnterPve();
void QZEnterOccupy();

/// Claims a floor that nobody holds, without a battle.
void QZEnterOccupyNoAnyone();

/// The formation screen's start of a climb, and of an occupation.
void QZStartEnterPve();
void QZStartOccupy();

/// Starts whichever of the two the tower screen has chosen.
void QZStartChallengeTower();

/// The replay's exit: asks for the result of the battle just shown.
void QZShowPveRewards();

/// Tells the server that the player has left the battle.
void QZExitPve();

/// The same, and opens the tower again.
void QZExitPveDoThing();
