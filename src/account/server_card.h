#pragma once

// The card on the login screen that shows the default server, and the list that it opens.

/// A login has succeeded: the next list reply may draw the card.
void allowServerCard();
/// Draws the card anew, closes the list and restarts the minute's wait for the next refresh.
void QZDrawServerCard();
/// Removes the card; no list reply brings it back before the next login.
void removeServerCard();
bool isServerCardShown();
