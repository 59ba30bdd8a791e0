#pragma once

// The mid-autumn event's screens: the boss, the battle's result, the reward showcase, and the frame that they share
// with the crafting screen.

#include "host/bridge/types.h"

/// Activity 50: the boss screen, drawn when the boss reply arrives.
void QZMDayMainUICreate();
/// The first drawing of the boss screen, and its redraw; both do nothing while it is closed.
void QZMDayUIFirstIn();
void QZMDayUIReset();
bool isFestivalBossScreenOpen();
/// Fights the boss with a try in hand, or offers to buy one.
void QZMDayBattleBtnCall();
/// The end of a battle of the boss: 1 a victory.
void QZMdayRewardShow(int result);
/// The third tab.
void QZMDayShowCreate();

/// The frame of the event's screens, with its three tabs and `tab` shown.
NodeId drawFestivalFrame(NodeId root, int tab);

/// Adds the boss's battle mode.
void loadMidAutumnScreens();
