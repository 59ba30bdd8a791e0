#pragma once

/// Registers the handlers of the lock's and the sale's replies.
void initCardBag();

/// Opens the card bag on the tab on which it was left.
void QZCreateCardUI();

/// Switches an open card bag to its sale tab.
void QZClickCardSell();
