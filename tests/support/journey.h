#pragma once

#include <string_view>

class TestGame;

/// Plays lines of the journey language (docs/testing.md) on a game. `name` goes before the names of its shots.
/// Throws std::runtime_error with the failed line, what was on screen, and the path of a picture of it.
void playJourney(TestGame& game, std::string_view script, std::string_view name = "test");

/// Plays one line, and soon gives up waiting. False when the line fails; what the game itself throws comes through.
bool tryJourneyLine(TestGame& game, std::string_view line);
