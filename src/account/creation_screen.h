#pragma once

/// Registers the screen's message handlers and animation callbacks.
void initCharacterCreation();

/// Opens character creation: two leaders to choose from, and a name.
void QZCreateCreate();
/// The leader chosen on the screen, 1 or 2; 0 while the screen is closed.
int selectedLeader();
/// Removes the screen but for its background, which stays until the next screen covers it.
void removeCreationScreen();
/// Removes that background.
void QZCreateDeleMask();
/// Forgets the glow on the card that can be chosen, as a reconnect inside the game does.
void QZReconnectClear();
