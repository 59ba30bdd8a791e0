#pragma once

/// Shows the box that hangs under the top bar while a finger rests on that: the clock, the level and the VIP cards.
void showPlayerInfoBox();

/// Removes it, if it is shown.
void removePlayerInfoBox();
