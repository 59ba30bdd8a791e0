#pragma once

#include <string>
#include <string_view>

#include "host/bridge/boxes.h"

// A box with a check mark that, once ticked, stays away until a time of day. `windowFlag` names the box; each
// character has times of its own.

/// Shows the box when its time has come, and tells whether it did.
bool _uiCreateCheckMsgBox(std::string_view text, BoxKind kind, BoxHandler handler, std::string_view windowFlag);

/// After a ticked box, keeps it away until the local clock next shows `refreshTime` ("05:00:00").
void QZSetNextTime(std::string_view windowFlag, std::string_view refreshTime);

/// After a ticked box, keeps it away until 100 hours after the last midnight.
void QZSetMsgBoxTimeCheckBlock(std::string_view windowFlag);

/// Lets the box show at its next check.
void QZResetMsgBoxTimeCheck(std::string_view windowFlag);

/// Resets the boxes that show again after each login.
void QZResetMsgBoxTimeOnLogin();
