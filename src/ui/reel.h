#pragma once

#include <string>
#include <vector>

#include "ui/placement.h"

/// A slot-machine reel that slows down, stops on text number `target` (from 1) and calls `onStop`. Without a parent
/// it goes to the message-box layer. There is one at a time: a second reel, or a target that is no text, is refused,
/// and the existing window is returned.
NodeId QZRollPlateCreate(NodeId parent, const std::vector<std::string>& texts, int target, Callback onStop,
                         Point at = {}, Point anchor = Anchor::centre);
