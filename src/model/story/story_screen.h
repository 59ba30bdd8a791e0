#pragma once

#include "data/tables/story.h"
#include "host/bridge/types.h"

/// The darkened screen with an empty band for a dialogue, over everything else. Any touch calls `onTouch`.
NodeId createStoryScreen(Callback onTouch);

enum class SpeakerSide { left, right };

/// Shows a line with its speaker, in place of the line before.
void showStoryLine(NodeId screen, const DialogueLine& line, SpeakerSide side);
