#pragma once

#include "host/bridge/types.h"

#include <string>

/// The little that the platform shows on screen.
namespace host::platform {

/// A box with one button. While it is up, the same text is not shown again.
void showNotice(const std::string& text);

/// A box with two buttons; only the first one makes the call.
void askToConfirm(const std::string& question, Callback onConfirmed);

void stopBusyIndicator();

} // namespace host::platform
