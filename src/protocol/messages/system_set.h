#pragma once

#include "protocol/message.h"

// The entries of the settings menu (protMeskarSystemSet).

/// Asks for the menu of a store channel.
struct SettingsMenuRequest : Message<7000> {
    int SysPlatformCode = -2;
    FIELDS(SysPlatformCode)
};

/// `SystemSet1` is "buttonId|..." in screen order; `SystemSet2` has texts joined by "|", the forum link first.
struct SettingsMenuReply : Message<7001> {
    std::string SystemSet1 = "empty";
    std::string SystemSet2 = "empty";
    int result = -1;
    FIELDS(SystemSet1, SystemSet2, result)
};
