#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "bench/figures.h"

/// A screen that no button opens, by the name of its feature's side door and the number that it takes.
struct Door {
    std::string name;
    int number = 0;
};

/// A line of the journey language, for a move that is no tap on a name: a scroll to a row, a tap on a place.
struct Line {
    std::string text;
};

/// One move of a player: a tap on what has that name, the opening of a feature by its id, a side door or a line.
using Move = std::variant<std::string, int, Door, Line>;

/// The way from the hub to a screen, which the last move builds.
struct ScreenRoute {
    std::string name;
    std::vector<Move> moves;
    /// What closes a pop-up again.
    std::vector<Move> closingMoves;
};

/// The screens and pop-ups that a hoarder in a guild can open without spending anything.
std::span<const ScreenRoute> screenRoutes();

/// Makes the hoarder's save one in which every route leads somewhere: room in the bags, a leader's place in a guild.
void prepareForRoutes(TestGame& game);

/// Goes back to the hub, follows the route and draws the screen. Gives the client's milliseconds for the last move,
/// together with the replies and the frames in which the screen comes in.
double follow(TestGame& game, const ScreenRoute& route);
