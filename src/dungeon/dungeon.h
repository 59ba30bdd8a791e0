#pragma once

#include <string>

// What the other features, and the secret area's screens, may use of the dungeon and the holy beasts.

namespace QZBeastNetFunc {

/// Asks for the state of both areas; the reply opens the secret area's entry screen.
void sEntryData();

} // namespace QZBeastNetFunc

/// A holy beast's name, and its big picture, for those who show the beasts that a run unlocked.
std::string QZGetPetName(int TMId);
std::string QZGetPetBigIcon(int TMId);
