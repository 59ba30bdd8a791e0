#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "bench/figures.h"

/// One move of a player: a tap on what has that name, or the opening of a feature by its id.
using Move = std::variant<std::string, int>;

/// The way from the hub to a screen, which the last move builds.
struct ScreenRoute {
    std::string name;
    std::vector<Move> moves;
    /// What closes a pop-up again.
    std::vector<Move> closingMoves;
};

/// The screens and pop-ups that a hoarder can open without spending anything.
std::span<const ScreenRoute> screenRoutes();

/// Goes back to the hub, follows the route and draws the screen. Gives the client's milliseconds for the last move,
/// together with the replies and the frames in which the screen comes in.
double follow(TestGame& game, const ScreenRoute& route);
