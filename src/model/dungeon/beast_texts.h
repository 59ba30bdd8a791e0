#pragma once

#include <string>

// The dungeon's numbered texts, which the pets' chest effect shows too.

/// The fixed text of that number, 1-57, localised in its own context; "" for another number.
std::string QZBeastString(int number);
