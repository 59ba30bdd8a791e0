#pragma once

#include <vector>

#include "host/bridge/types.h"
#include "model/cards/fragment_store.h"

// The lists of the fragment screen. Each is drawn on a panel of the frame's box, and goes with that panel.

/// The fragments of a ComposeType, those that can be composed first.
std::vector<FragmentStack> composeListOf(int frag_type);
/// Draws such a list; a tap on a row asks whether to compose.
void drawComposeList(NodeId panel, const std::vector<FragmentStack>& stacks);

/// Draws stacks to tick and sell. The sale bar goes on the screen's root.
void QZCreateFragSell(NodeId root, NodeId panel, std::vector<FragmentStack> stacks);
