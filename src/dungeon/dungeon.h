#pragma once

#include <string>

// What later features use of the secret-area dungeon and its holy beasts.

/// Asks for the state of both areas; the reply opens the dungeon's entry screen.
void openDungeonEntry();

/// A holy beast's name, and its big picture, for those who show the beasts that a run unlocked.
std::string QZGetPetName(int TMId);
std::string QZGetPetBigIcon(int TMId);
