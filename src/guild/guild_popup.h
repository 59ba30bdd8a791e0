#pragma once

#include "host/bridge/types.h"

/// A panel in the middle of the screen over a mask, inside a screen's root, so that it goes with the screen.
struct GuildPopup {
    NodeId layer; ///< Remove it to close the pop-up.
    NodeId panel;
};

GuildPopup guildPopup(NodeId root, Size size);
