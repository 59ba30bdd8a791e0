#pragma once

#include <map>
#include <vector>

#include "server/model/player.h"

namespace server {

/// An owned card's totals.
struct CardFigures {
    /// With the card's own passives, its equipment and its suits. Fetters and team-wide passives are the battle's.
    int hp = 0;
    int attack = 0;
    /// What equipment adds to the attributes after life and attack, by attribute id.
    std::map<int, int> others;
    /// The bonus skills of the suits that it wears; those for life and attack are already counted.
    std::vector<int> suitSkills;

    /// The battle power that screens show.
    int power() const;
};

CardFigures cardFigures(const Player& player, const Card& card);

/// The battle power of a team; that of team 1 is the player's.
int teamPower(const Player& player, int order = 1);

/// The leadership that a card takes with what it wears, and that a team takes.
int cardCost(const Player& player, const Card& card);
int teamCost(const Player& player, const Team& team);

/// The card that leads team 1, which stands for the player in lists.
const Card& leaderCard(const Player& player);

} // namespace server
