#pragma once

#include <vector>

#include "server/frame/random.h"
#include "server/model/player.h"

// Fits out players who have not earned their cards: the generated ones and the seasoned starting saves.

namespace server {

/// The base cards that are worth a place in a team, in table order.
std::vector<int> heroes();

/// The template of a base card at a star, or at its highest star when that is lower.
int templateAtStar(int baseCard, int star);

/// Puts an owned card into a team: a fighter in the front row and anyone else behind, while there is room. The first
/// one leads.
void enlist(Player& player, int order, const Card& card);

/// Fills a team with new cards of these heroes, grown as far as suits the player's level and leadership.
void raiseTeam(Player& player, int order, const std::vector<int>& baseCards, Random& random);

} // namespace server
