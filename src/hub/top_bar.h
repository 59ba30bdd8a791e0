#pragma once

#include <cstdint>

#include "host/bridge/types.h"

/// Registers the handler of the server's stamina clock.
void initTopBar();

/// Builds the bar of the player's figures on the menu layer, in place of an earlier one.
NodeId QZCreateMenuTopBar();

/// Shows or hides the top bar, when it exists.
void setMenuTopBarVisAble(bool able);

/// Redraws the top bar, and the main menu's team figures, from the player record.
void QZResetShowCharInfo();

/// The server time from which stamina recovers, as its last stamina clock said; 0 before the first.
int64_t QZGetCharCalibrationRecoverTime();
