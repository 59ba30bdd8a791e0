#pragma once

#include <string_view>
#include <vector>

#include "server/frame/context.h"

// The other players of the world: a few of every level, with names and teams, the same in every run.

namespace server {

bool isGeneratedPlayer(int charId);
bool isGeneratedName(std::string_view name);

/// The generated player with that id, which must be one.
const Player& generatedPlayer(World& world, int charId);

/// How many generated players there are, and the id of each by its index from 0, the lowest level first.
int generatedPlayerCount();
int generatedPlayerId(int index);

/// The id of the first generated player of that level, which must be one they have.
int generatedPlayerAtLevel(int level);

/// That many different generated players of about a level, drawn with `random`.
std::vector<const Player*> playersNear(World& world, Random& random, int level, int count);

} // namespace server
