#pragma once

// The settings screen, whose buttons the server chooses for each store channel.

/// Registers the handler of the server's button list.
void initSettings();

/// Opens the screen and asks for its buttons.
void QZOpenSyetemsetting();
