#pragma once

#include "replies_turns.h"

/// A message of that id, made by the spoiler from an honest one: hostile fields, records or ids, or, one time in three,
/// extreme figures.
Turn hostileMessage(const Spoiler& spoiler, int id, Dice& dice);

/// Changes the fields of one of the messages byte by byte, for what the spoiler does not think of.
void mutateBody(Turns& turns, Dice& dice);

/// Takes one of the turns out, if there are any.
void dropTurn(Turns& turns, Dice& dice);
