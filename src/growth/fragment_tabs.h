#pragma once

#include <vector>

#include "host/bridge/types.h"
#include "model/cards/fragment_store.h"
#include "ui/lists.h"

// The lists of the fragment screen. Each is drawn on a panel of the frame's box, and goes with that panel.

/// The rows of every list of the screen fall from the page's top, 10 between two; the range is what reaches below
/// the view.
inline constexpr RowLayout fragmentListRows{.left = 35, .topGap = 0, .gap = 10, .bottomGap = -10};

/// The fragments of a ComposeType, those that can be composed first.
std::vector<FragmentStack> composeListOf(int frag_type);
/// Draws such a list; a tap on a row asks whether to compose.
void drawComposeList(NodeId panel, const std::vector<FragmentStack>& stacks);

/// Draws stacks to tick and sell. The sale bar goes on the screen's root.
void QZCreateFragSell(NodeId root, NodeId panel, std::vector<FragmentStack> stacks);
