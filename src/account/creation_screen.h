#pragma once

/// Registers the screen's message handlers and animation callbacks.
void initCharacterCreation();

/// Opens character creation: two leaders to choose from, and a name.
void QZCreateCreate();
/// Removes the screen but for its background, which stays until the next screen covers it.
void removeCreationScreen();
/// Removes that background.
void QZCreateDeleMask();
