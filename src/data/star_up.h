#pragma once

#include <vector>

#include "data/goods.h"

// What a star-up costs. The screen previews these figures and the server charges them.

/// The cards and items that an item's star-up consumes beside the item itself, one unit per entry.
std::vector<GoodsPair> QZGetItemUpStarMaterial(int itemId);
/// The silver of an item's star-up.
int QZGetItemUpStarCost(int itemId);

/// The same two for a card template or an item.
std::vector<GoodsPair> starUpMaterials(int TMId);
int starUpCost(int TMId);
