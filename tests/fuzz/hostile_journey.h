#pragma once

#include <string_view>

class Dice;
class TestGame;

/// Plays a journey, with the added verbs of the replies target (docs/testing.md), from a fresh game and stand-in.
void playHostileJourney(std::string_view script);

/// Taps one of the buttons in sight, those in front the likelier, as the verb `poke` does.
void pokeAButton(TestGame& game, Dice& dice);
