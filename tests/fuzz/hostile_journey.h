#pragma once

#include <string_view>

/// Plays a journey, with the added verbs of the replies target (docs/testing.md), from a fresh game and stand-in.
void playHostileJourney(std::string_view script);
