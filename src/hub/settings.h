#pragma once

// The settings screen, whose buttons the server chooses for each store channel.

/// Registers the handler of the server's button list.
void initSettings();

/// Opens the screen and asks for its buttons.
void QZOpenSyetemsetting();

/// Takes the sound box away.
void QZSystemVoiceExit();

namespace system_func {

/// Tells where the game's service is reached: the server's first link, else the contact text that the game ships.
void contact();

} // namespace system_func
