#pragma once

#include "cards/card_bag_frame.h"

/// Builds the sale tab in the card bag's frame.
void QZCreateCardSellUI(const CardBagFrame& frame);

/// Takes the sale tab away, if it is shown, and gives the menu its bottom bar back.
void removeCardSellUI();
