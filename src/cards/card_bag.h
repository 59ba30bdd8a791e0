#pragma once

/// Opens the card bag on the tab on which it was left.
void QZCreateCardUI();

/// Switches an open card bag to its list of cards.
void QZClickCardButton();

/// Switches an open card bag to its sale tab.
void QZClickCardSell();

/// Asks the server for the whole list of cards again.
void QZRequestCardData();
