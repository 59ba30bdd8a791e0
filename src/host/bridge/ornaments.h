#pragma once

#include "host/bridge/types.h"

/// Marks a small decoration that never rests, such as a twinkling star. It moves smoothly while anything else does,
/// but does not by itself keep an idle game at the full frame rate.
void CQZSpriteMarkOrnament(NodeId node);
