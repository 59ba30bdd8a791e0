#pragma once

/// Opens the card bag on the tab on which it was left.
void QZCreateCardUI();

/// Switches an open card bag to its sale tab.
void QZClickCardSell();
