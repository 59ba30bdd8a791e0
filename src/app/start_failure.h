#pragma once

#include <exception>
#include <string>

/// What a box tells the player of the error that stopped the game at start: which file is at fault and what to do.
std::string startFailureText(const std::exception& error);
