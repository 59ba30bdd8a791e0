#pragma once

#include "cards/card_bag_frame.h"

/// Builds the sale tab in the card bag's frame.
void QZCreateCardSellUI(const CardBagFrame& frame);

/// Gives the sale list its bar of what is ticked, on the screen's root.
void QZCreateCardSellBar();
/// Shows the sale bar and hides the menu's bottom bar, or the other way round.
void QZOperationBar(bool shown);
/// Closes the sale's confirmation box; what is ticked stays ticked.
void QZSellCancel();

/// Takes the sale tab away, if it is shown, and gives the menu its bottom bar back.
void removeCardSellUI();
